// The SketchUp reader library: opens a model through the reader SDK and copies what the program needs into the plain
// records of skp_records.h. It converts nothing: coordinates, colours and matrices go in as the model gives them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "skpreader/skp_records.h"
#include "skpreader/skp_source.h"

namespace {

using namespace skp;

// Copies a model into plain C arrays that the caller keeps after the model is closed. An entry
// point has a backend open a model source, and ModelReader then copies the default colour,
// materials, layers and definitions, and lastly the model's own entities. Fill copies one
// container and calls itself for each group, so nested groups become nested lists. A failing SDK
// call travels as SkpStatusError and comes out as a return code, with the records read so far left
// in the result. CloseSketchUpFile frees the arrays after a whole or a partial reading.
constexpr std::uint32_t FrontColourByDefault = 0x669999;
constexpr std::uint32_t BackColourByDefault = 0xC88080;
constexpr double MatrixFuzz = 1e-6;

// A zero-filled array of that many records, or null for none.
template <class Rec>
Rec* Allocate(std::size_t count) {
    // calloc may return null for a count of 0, which the test below would take for a lack of
    // memory.
    if (count == 0) return nullptr;
    // The zeros matter: they make every nested pointer null and every nested count 0, which the
    // release functions rely on when a record was never filled.
    void* block = std::calloc(count, sizeof(Rec));
    if (!block) throw std::bad_alloc();
    return static_cast<Rec*>(block);
}

// N is the size of the field itself. Longer text is cut to leave room for the closing zero: 40
// characters into a field of 32 keep the first 31.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// The current id wins over the older one, and -1 stands for an identity that has neither. An
// absent identity gives 0 in the overload below, so 0 means no layer or no material.
std::int32_t IdOf(const Identity& identity) { return identity.current.value_or(identity.older.value_or(-1)); }
std::int32_t IdOf(const std::optional<Identity>& identity) { return identity ? IdOf(*identity) : 0; }

struct Head {
    std::int32_t layer = 0, material = 0, shown = 0;
};

// An element without a head gets zeros throughout, and so counts as not shown. A material counts
// only while its switch is on; otherwise the 0 lets FillFace turn to the materials of the two
// sides.
Head HeadOf(const std::optional<ElementHead>& element) {
    Head head;
    if (!element) return head;
    if (element->layer) head.layer = IdOf(*element->layer);
    if (element->materialSwitch != 0 && element->material) head.material = IdOf(*element->material);
    head.shown = element->visibility == 1 ? 1 : 0;
    return head;
}

// Rounding residue becomes an exact 0: 6e-17 is cleared, while 0.001 is kept as it is.
void CopyMatrix(double (&into)[16], const Transformation& matrix) {
    for (int i = 0; i < 16; ++i) into[i] = std::abs(matrix[i]) < MatrixFuzz ? 0.0 : matrix[i];
}

void ReleaseLists(SkpEntityLists& lists);

// Holds references only, so the source, the options and the result must outlive the reader.
class ModelReader {
public:
    ModelReader(ModelSource& model, const SkpImportOptions& options, SkpImportResult& result)
        : model_(model), options_(options), result_(result) {}

    // True when the model was read whole. A failing call of the SDK ends the reading, and leaves what was filled.
    bool Read() {
        try {
            DefaultColour();
            Materials();
            Layers();
            Definitions();
            const std::shared_ptr<const Container> entities = model_.Entities();
            // A model that gives no entities counts as read in part, though its materials, layers
            // and definitions are already in the result.
            if (!entities) throw SkpStatusError(-1);
            Fill(result_.model, *entities);
            return true;
        } catch (const SkpStatusError&) {
            return false;
        }
    }

private:
    void DefaultColour() {
        const bool front = options_.frontOverBack != 0;
        // The fallback goes in before the model is asked, so a model without providers or without
        // the wanted key still has a colour.
        result_.defaultMaterial.colour = front ? FrontColourByDefault : BackColourByDefault;
        const auto providers = model_.Options();
        if (!providers) return;
        for (const OptionProvider& provider : *providers) {
            if (provider.name != "RenderingOptions" || !provider.options) continue;
            for (const Option& option : *provider.options) {
                if (option.key != (front ? "FaceFrontColor" : "FaceBackColor")) continue;
                if (!option.value) throw SkpStatusError(-1);  // the variant does not convert
                // Only the low 24 bits are kept: 0xFF336699 becomes 0x336699.
                result_.defaultMaterial.colour = static_cast<std::uint32_t>(*option.value) & 0x00FFFFFFu;
                return;
            }
        }
    }

    void Materials() {
        const auto materials = model_.Materials();
        if (!materials || materials->empty()) return;
        result_.materials = Allocate<SkpMaterialRec>(materials->size());
        result_.materialCount = static_cast<std::int32_t>(materials->size());
        // Moves on only for a material that is present, so the filled records lie together at the
        // front. Of three materials with the second missing, records 0 and 1 are filled, record 2
        // stays zero and the count is still 3.
        SkpMaterialRec* next = result_.materials;
        for (const std::optional<Material>& material : *materials) {
            if (!material) continue;
            SkpMaterialRec& rec = *next++;
            rec.id = IdOf(material->id);
            CopyText(rec.name, material->name);
            rec.kindFlag = material->kind == 1;
            rec.colour = material->colour;
            rec.usesOpacity = material->opacitySwitch == 1;
            const double opacity = material->opacitySwitch != 0 ? material->opacity : 1.0;
            // Whole percent, with the fraction dropped: 0.555 gives 55. With the switch at 0 the
            // opacity is 1.0 and gives 100.
            rec.opacity = static_cast<std::int32_t>(opacity * 100.0);
            if (material->textureSwitch != 0 && material->texture) {
                rec.hasTexture = 1;
                CopyText(rec.textureFile, options_.extractTextures ? Extract(*material) : material->texture->file);
                rec.textureSize = material->texture->size;
            }
        }
    }

    // The folder of the options with the texture's file name; the image is written there unless a file is there and
    // may not be overwritten. A failed write is no reason to stop.
    std::string Extract(const Material& material) {
        const std::filesystem::path folder(std::string(options_.textureFolder));
        // Folders in the model's own path are dropped: maps/oak.jpg with the folder out gives
        // out/oak.jpg.
        const std::string target = (folder / std::filesystem::path(material.texture->file).filename()).string();
        std::error_code error;
        // With an error code, exists does not throw; if the check itself fails it gives false, and
        // the write is tried.
        if (!std::filesystem::exists(target, error) || options_.overwriteTextures != 0) {
            try {
                (void)model_.WriteTexture(material, target);
            } catch (const SkpStatusError&) {
            }
        }
        // The path is returned whether or not an image was written.
        return target;
    }

    void Layers() {
        const auto layers = model_.Layers();
        if (!layers || layers->empty()) return;
        result_.layers = Allocate<SkpLayerRec>(layers->size());
        result_.layerCount = static_cast<std::int32_t>(layers->size());
        // Packed to the front as the materials are, with any missing layers leaving zero records
        // at the end.
        SkpLayerRec* next = result_.layers;
        for (const std::optional<Layer>& layer : *layers) {
            if (!layer) continue;
            SkpLayerRec& rec = *next++;
            rec.id = IdOf(layer->id);
            CopyText(rec.name, layer->name);
            rec.visible = layer->visibility == 1;
            rec.colour = layer->colour;
        }
    }

    void Definitions() {
        const auto definitions = model_.Definitions();
        if (!definitions || definitions->empty()) return;
        result_.definitions = Allocate<SkpDefinitionRec>(definitions->size());
        result_.definitionCount = static_cast<std::int32_t>(definitions->size());
        SkpDefinitionRec* next = result_.definitions;
        for (const std::optional<Definition>& definition : *definitions) {
            if (!definition) continue;
            SkpDefinitionRec& rec = *next++;
            rec.id = IdOf(definition->id);
            rec.date = definition->date;
            CopyText(rec.symbolText, definition->secondText);
            CopyText(rec.name, definition->name);
            for (int axis = 0; axis < 3; ++axis) rec.point[axis] = definition->point[axis];
            // The count already covers all the definitions, so if this call throws, the later
            // records are zeros that the release can walk over.
            if (definition->entities) Fill(rec.entities, *definition->entities);
        }
    }

    // Each array is allocated once at the size that the model gives, and counted before it is filled, so that a
    // reading that stops leaves it whole.
    template <class Rec, class Item>
    Rec* Start(std::int32_t& count, Rec*& array, const std::vector<Item>& items) {
        array = Allocate<Rec>(items.size());
        // Set after the allocation, so that a failed one leaves a count of 0 beside the null
        // array.
        count = static_cast<std::int32_t>(items.size());
        return array;
    }

    void Fill(SkpEntityLists& lists, const Container& container) {
        SkpVertexRec* vertex = Start(lists.vertexCount, lists.vertices, container.vertices);
        for (const std::optional<Vertex>& item : container.vertices) {
            if (!item) continue;
            *vertex++ = {item->x, item->y, item->z, IdOf(item->id), 0};
        }
        SkpEdgeRec* edge = Start(lists.edgeCount, lists.edges, container.edges);
        for (const std::optional<Edge>& item : container.edges) {
            if (!item) continue;
            SkpEdgeRec& rec = *edge++;
            rec.id = IdOf(item->id);
            // An edge that lacks either end keeps only its id; its ends, layer and material stay 0
            // and it is not shown.
            if (item->start && item->end) {
                rec.start = IdOf(*item->start);
                rec.end = IdOf(*item->end);
                const Head head = HeadOf(item->head);
                rec.layer = head.layer;
                rec.material = head.material;
                rec.shown = head.shown;
            }
        }
        // A face index that delivers no face keeps its element of zeros in place.
        SkpFaceRec* faces = Start(lists.faceCount, lists.faces, container.faces);
        // Faces go in by index and are not packed: if the second of three is missing, the third
        // still lies at index 2.
        for (std::size_t i = 0; i < container.faces.size(); ++i)
            if (container.faces[i]) FillFace(faces[i], *container.faces[i]);
        SkpInstanceRec* instance = Start(lists.instanceCount, lists.instances, container.instances);
        for (const std::optional<Instance>& item : container.instances) {
            if (!item) continue;
            SkpInstanceRec& rec = *instance++;
            const Head head = HeadOf(item->head);
            rec.layer = head.layer;
            rec.material = head.material;
            rec.shown = head.shown;
            // Both parts are needed. Without them the definition stays 0 and the matrix all zeros,
            // unlike a group, which falls back to the unit matrix.
            if (item->definition && item->transformation) {
                rec.definition = IdOf(*item->definition);
                CopyMatrix(rec.matrix, *item->transformation);
            }
        }
        SkpGroupRec* group = Start(lists.groupCount, lists.groups, container.groups);
        for (const std::optional<Group>& item : container.groups) {
            if (!item) continue;
            SkpGroupRec& rec = *group++;
            const Head head = HeadOf(item->head);
            rec.layer = head.layer;
            rec.material = head.material;
            rec.shown = head.shown;
            CopyText(rec.name, item->name.empty() ? item->secondText : item->name);
            // Allocated before the group's entities are asked for, so a group without any has an
            // empty list, not a null pointer. The record already owns the list if the nested Fill
            // throws.
            rec.entities = Allocate<SkpEntityLists>(1);
            if (const auto entities = model_.GroupEntities(*item)) Fill(*rec.entities, *entities);
            static constexpr Transformation Unit{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            CopyMatrix(rec.matrix, item->transformation.value_or(Unit));
        }
    }

    void FillFace(SkpFaceRec& rec, const Face& face) {
        const Head head = HeadOf(face.head);
        rec.layer = head.layer;
        rec.material = head.material;
        rec.shown = head.shown;
        // The face has no material of its own, so one of its sides supplies it, the preferred side
        // first. With front 5 and back 7, frontOverBack gives 5 and otherwise 7; with front 0 and
        // back 7, both give 7.
        if (rec.material == 0) {
            const std::int32_t front = IdOf(face.front);
            const std::int32_t back = IdOf(face.back);
            rec.material = options_.frontOverBack ? (front != 0 ? front : back) : (back != 0 ? back : front);
        }
        if (!face.loops || face.loops->empty()) return;
        rec.loops = Allocate<SkpLoopRec>(face.loops->size());
        rec.loopCount = static_cast<std::int32_t>(face.loops->size());
        std::size_t nextInner = 1;
        for (const Loop& loop : *face.loops) {
            const std::size_t n = loop.uses.size();
            // A loop of fewer than 3 edges encloses nothing and takes no slot, though loopCount
            // still includes it.
            if (n < 3) continue;
            // The outer loop takes slot 0 while it is free; the others follow from 1, as far as the slots go.
            std::size_t slot = 0;
            // An outer loop and two inner ones take slots 0, 1 and 2. Three inner loops would take
            // 1, 2 and 3: slot 0 stays empty, and the last is dropped by the check below, as there
            // are only three slots.
            if (loop.outer == 0 || rec.loops[0].count != 0) slot = nextInner++;
            if (slot >= face.loops->size()) continue;
            SkpLoopRec& stored = rec.loops[slot];
            // Each array is stored in the record as soon as it is made, so the release finds it
            // even if the next allocation throws.
            stored.edges = Allocate<std::int32_t>(n);
            stored.reversed = Allocate<std::uint8_t>(n);
            stored.count = static_cast<std::int32_t>(n);
            rec.largestLoop = std::max(rec.largestLoop, stored.count);
            std::size_t at = 0;
            for (const EdgeUse& use : loop.uses) {
                // A use without an edge leaves no gap: the later ones move up, and since count
                // stays at n, zeros remain at the end.
                if (!use.edge) continue;
                stored.edges[at] = IdOf(*use.edge);
                stored.reversed[at] = use.reversed == 1;
                ++at;
            }
        }
    }

    ModelSource& model_;
    const SkpImportOptions& options_;
    SkpImportResult& result_;
};

// Frees what the records own before the arrays that hold them, and descends into nested groups. A
// null array or list is passed over, as a partial reading leaves some behind.
void ReleaseLists(SkpEntityLists& lists) {
    std::free(lists.vertices);
    std::free(lists.edges);
    for (std::int32_t f = 0; lists.faces && f < lists.faceCount; ++f) {
        SkpFaceRec& face = lists.faces[f];
        for (std::int32_t l = 0; face.loops && l < face.loopCount; ++l) {
            std::free(face.loops[l].edges);
            std::free(face.loops[l].reversed);
        }
        std::free(face.loops);
    }
    std::free(lists.faces);
    std::free(lists.instances);
    for (std::int32_t g = 0; lists.groups && g < lists.groupCount; ++g) {
        if (SkpEntityLists* nested = lists.groups[g].entities) {
            ReleaseLists(*nested);
            std::free(nested);
        }
    }
    std::free(lists.groups);
    // Cleared so that a second release finds only null pointers and counts of 0.
    lists = {};
}

// Stands in as a backend without an SDK: each file gives the same code, and the model pointer is
// left untouched.
class NoReaderSdk final : public ReaderBackend {
public:
    int Open(const std::string&, std::unique_ptr<ModelSource>&) override { return SkpNoReaderLibrary; }
};

}  // namespace

skp::ReaderBackend& skp::ShippedReaderBackend() {
    // Made at the first call and kept until the program ends, so the reference stays valid.
    static NoReaderSdk none;
    return none;
}

// The result must not be null, and it is overwritten without being freed, so one that still holds
// a reading must be closed first. SkpReadInPart also leaves arrays that need closing.
int OpenSketchUpFileWith(skp::ReaderBackend& backend, const char* file, const SkpImportOptions& options,
                         SkpImportResult* result) {
    *result = {};
    // Owned here and released on return; the records hold copies of the ids, texts and numbers.
    std::unique_ptr<ModelSource> model;
    int opened = SkpNotAModel;
    try {
        opened = backend.Open(file ? file : "", model);
    } catch (const SkpStatusError&) {
        opened = SkpNotAModel;
    }
    if (opened != SkpRead) return opened;
    // A backend that reports success must also deliver a model; otherwise the file counts as no
    // model.
    if (!model) return SkpNotAModel;
    return ModelReader(*model, options, *result).Read() ? SkpRead : SkpReadInPart;
}

extern "C" int OpenSketchUpFile(const char* file, SkpImportOptions options, SkpImportResult* result) {
    return OpenSketchUpFileWith(skp::ShippedReaderBackend(), file, options, result);
}

// Undoes one reading, whole or in part. The result must not be null, but an empty one is accepted,
// and a second call frees nothing, because the result is cleared at the end.
extern "C" int CloseSketchUpFile(SkpImportResult* result) {
    std::free(result->layers);
    std::free(result->materials);
    // Each definition owns its entity lists, so these go before the array of definitions.
    for (std::int32_t d = 0; result->definitions && d < result->definitionCount; ++d)
        ReleaseLists(result->definitions[d].entities);
    std::free(result->definitions);
    ReleaseLists(result->model);
    *result = {};
    return 0;
}
