/*
 * Walks the whole store of a drawing and lists, in words, where its structure contradicts itself.
 * Each chain of blocks is claimed for an owner as it is met, so a block claimed twice is reported
 * at once and one never claimed is found at the end. The walks over entities also note their
 * selection bits, which the sets are then compared with. StoreFaults returns the list, and IsSound
 * turns it into a result for a test assertion.
 */
#include "kernel/support/store_checker.h"

#include <fmt/format.h>

#include "base/bits.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/styles/style_index.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/links.h"
#include "kernel/store/object_header.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// Two nil links count as the same even if they do not compare equal.
bool SameLink(lgl_addr a, lgl_addr b) { return a == b || (!a && !b); }

// Gives "3:128" for page 3, offset 128. The unary plus hands the formatter a promoted copy of each
// field instead of the field itself.
std::string Name(lgl_addr address) { return fmt::format("{}:{}", +address.page, +address.offset); }

// Good for one run: claims and selection bits build up in the members, and Faults can be called
// only on an rvalue because it moves the list out.
class StoreChecker {
public:
    explicit StoreChecker(Drawing& drawing)
        : drawing_(drawing), store_(drawing.Store()), owners_(store_.PageCount() * BlocksPerPage) {}

    // The order matters. CheckSet needs the selection bits that the layer and symbol walks
    // collect, and CheckNothingIsLost needs every claim to have been made. Layers that hang in no
    // chain must be named in looseLayers, or their blocks are reported as having no owner.
    std::vector<std::string> Faults(const std::vector<lgl_addr>& looseLayers) && {
        const QuietDbErrors quiet;
        try {
            CheckLayers(looseLayers);
            CheckSymbols();
            CheckTables();
            CheckLineTypes();
            CheckHatchPatterns();
            CheckViews();
            for (int set = 0; set < SelectionSetCount; ++set) CheckSet(set);
            CheckNothingIsLost();
        } catch (const EZandrikInvalidOperation& error) {
            // The exception ends the run, so its message joins the faults found so far and the
            // remaining checks are skipped.
            faults_.emplace_back(error.what());
        }
        return std::move(faults_);
    }

private:
    // Returns the condition itself, so that a caller can record a fault and stop in one
    // expression.
    bool Expect(bool holds, std::string_view what, lgl_addr where, std::string_view otherwise) {
        if (!holds) faults_.push_back(fmt::format("{} {} {}", what, Name(where), otherwise));
        return holds;
    }

    // One slot for each block, page after page: if a page had 32 blocks, the block at index 2 of
    // page 3 would have slot 3 * 32 + 2 = 98. Null means unclaimed. The reference lets Own write
    // its claim through it, after it has seen that the block is in use.
    const char*& OwnerOf(lgl_addr block) { return owners_[block.page * BlocksPerPage + block.offset / BlockSize]; }

    // Claims the blocks of a chain, and counts them. Nothing when one of them is not the chain's to have.
    std::optional<int> Own(const char* what, lgl_addr head) {
        // A nil head gives 0, not nullopt, so callers that test the result treat an absent chain
        // as a success.
        int count = 0;
        for (lgl_addr block = head; block; block = store_.GetBlockPtr(block)->next, ++count) {
            if (!Expect(store_.IsAllocated(block), what, head, "holds a block that is not in use")) return std::nullopt;
            // Claims the block and fetches its former owner in one step. A chain that runs back
            // into itself meets its own claim here, so the loop ends even on a circular chain.
            if (const char* other = std::exchange(OwnerOf(block), what)) {
                Expect(false, what, head, fmt::format("shares a block with {}", other));
                return std::nullopt;
            }
        }
        return count;
    }

    // Owns the records of a doubly linked chain, hands each to `check` with its block count, and counts them.
    int Walk(const char* what, ChainEnds ends, auto read, auto check) {
        // A walk that breaks off returns the records completed so far, so a damaged chain may also
        // bring a complaint about its owner's count.
        int count = 0;
        lgl_addr previous;
        for (lgl_addr at = ends.first; at; ++count) {
            // Claiming comes before reading: a record that was already walked fails here, which
            // stops a circular list of records.
            const std::optional<int> blocks = Own(what, at);
            if (!blocks) return count;
            const auto record = read(at);
            if (!Expect(record.has_value(), what, at, "cannot be read")) return count;
            // A wrong link back is noted but does not stop the walk, which relies on the forward
            // links alone.
            Expect(SameLink(record->prev, previous), what, at, "does not link back to the one before it");
            check(*record, *blocks);
            previous = std::exchange(at, record->next);
        }
        // Reached only when the forward links ran out normally. For an empty chain previous is
        // still nil, so the recorded last must be nil too.
        Expect(SameLink(ends.last, previous), what, ends.last, "is named as the last, and is not");
        return count;
    }

    void CheckAttributes(ChainEnds ends) {
        const auto read = [&](lgl_addr at) { return DbGetAttrib(drawing_, at); };
        Walk("attribute", ends, read, [&](const TAttribRec& attribute, int blocks) {
            Expect(blocks == AtrBlockCount(attribute), "attribute", attribute.addr, "has a chain of the wrong length");
        });
    }

    void CheckVertices(ChainEnds ends) {
        Walk(
            "vertex", ends, [&](lgl_addr at) { return DbPolyvertGet(drawing_, at); }, [](const TPolyvertRec&, int) {});
    }

    // Voids of a polyline are read by a loader of their own. Each hole then goes through
    // CheckBelongings like an entity, which covers its attributes and vertices.
    void CheckVoids(const TEntityRec& owner, ChainEnds ends) {
        const auto load = owner.kind == EntityKind::Polyline ? plvoid_load : void_load;
        const auto read = [&](lgl_addr at) { return load(drawing_, at); };
        Walk("void", ends, read, [&](const TEntityRec& hole, int) { CheckBelongings(hole); });
    }

    // Claims what hangs from the entity outside its own blocks. A kind that gains another chain
    // needs a branch here, or the blocks of that chain are reported as having no owner.
    void CheckBelongings(const TEntityRec& ent) {
        CheckAttributes(ent.attributes);
        if (const ChainEnds* vertices = VertexChainOf(ent)) CheckVertices(*vertices);
        if (const ChainEnds* voids = VoidChainOf(ent)) CheckVoids(ent, *voids);

        if (ent.kind == EntityKind::SymbolRef) {
            Own("symbol name", ent.symbolRef.nameChain);
            Own("value block", ent.symbolRef.valueBlock);
        } else if (ent.kind == EntityKind::XRef) {
            Own("xref name", ent.xref.nameChain);
        } else if (ent.kind == EntityKind::AttribText) {
            const AttribField& field = ent.text.field;
            for (const lgl_addr text : {field.tag, field.prompt, field.defaultValue}) Own("field text", text);
        } else if (IsObjectEntityKind(ent.kind)) {
            // The header is read for the address of the data only once its own chain has been
            // claimed without a fault.
            if (Own("object header", ent.object.header))
                Own("object data", ReadObjectHeader(store_, ent.object.header).data);
        }
    }

    // The entities of a symbol may name any layer.
    int CheckEntities(ChainEnds ends, std::optional<lgl_addr> layer) {
        // Asks for no object to be loaded, since CheckBelongings follows the object's header and
        // data itself.
        const auto read = [&](lgl_addr at) { return DbGetEntity(drawing_, at, ObjectLoad::None); };
        return Walk("entity", ends, read, [&](const TEntityRec& ent, int blocks) {
            // A text is read without its trailing blanks, so it may seem to need less than it has.
            const int spare = blocks - EntBlockCount(ent);
            // If a text needs 3 blocks as read and has 4, spare is 1 and it passes, whereas a line
            // with one spare block fails. Too few blocks is a fault for both.
            Expect(ent.kind == EntityKind::Text ? spare >= 0 : spare == 0, "entity", ent.addr,
                   "has a chain of the wrong length");
            Expect(!layer || ent.layer == *layer, "entity", ent.addr, "names a layer that it is not on");
            // Kept for CheckSet, which strikes out each bit when it finds the entity in that set.
            if (ent.selectionBits != 0) unlistedBits_[ent.addr] = ent.selectionBits;
            CheckBelongings(ent);
        });
    }

    void CheckLayer(const TLayerRec& layer) {
        CheckAttributes(layer.attributes);
        Expect(CheckEntities(layer.entities, layer.addr) == layer.entCount, "layer", layer.addr,
               "miscounts its entities");
    }

    // Taken by value, because the layer of erased entities is appended to the list when there is
    // one.
    void CheckLayers(std::vector<lgl_addr> loose) {
        const auto read = [&](lgl_addr at) { return DbGetLayer(drawing_, at); };
        const auto check = [&](const TLayerRec& layer, int) { CheckLayer(layer); };
        Walk("layer", store_.heads.layers, read, check);
        Walk("symbol layer", store_.heads.symbolTable.layers, read, check);

        if (const lgl_addr erased = drawing_.Vars().layers.erased) loose.push_back(erased);
        for (const lgl_addr layer : loose) {
            // Claimed singly and not by Walk, so the links of a loose layer to other layers are
            // not judged.
            if (Own("loose layer", layer)) CheckLayer(read(layer).value());
        }
    }

    void CheckSymbols() {
        const SymbolTableHead table = store_.heads.symbolTable;
        const auto read = [&](lgl_addr at) { return ReadSymbolRecord(drawing_, at); };
        const int count = Walk("symbol", table.symbols, read, [&](const TSymbolRec& symbol, int) {
            Own("symbol name", symbol.nameAddr);
            CheckAttributes(symbol.attributes);
            Expect(CheckEntities(symbol.entities, std::nullopt) == symbol.entCount, "symbol", symbol.addr,
                   "miscounts its entities");
        });
        // Compares the table's own count with the symbols actually walked; an empty table must say
        // 0.
        Expect(count == table.count, "symbol table", table.symbols.first, "miscounts its symbols");
    }

    void CheckTables() {
        const ChainHeads& heads = store_.heads;
        CheckAttributes(heads.systemAttributes);
        for (const lgl_addr blob : {heads.varTexts, heads.objectDefaults, heads.penStyles, drawing_.Vars().palette,
                                    drawing_.Vars().viewer.materialsByColour}) {
            Own("header blob", blob);
        }
        for (const lgl_addr material : MaterialChains(drawing_)) Own("material", material);

        const lgl_addr styleIndex = drawing_.Vars().objects.styleIndex;
        // The index is claimed before it is used to find the styles, and a fault in its chain
        // leaves them unvisited.
        if (!Own("style index", styleIndex)) return;
        for (const lgl_addr style : StyleBlobs(store_, styleIndex)) Own("style", style);
    }

    void CheckViews() {
        const SavedViewVars& views = drawing_.Vars().views;
        const auto read = [&](lgl_addr at) { return ReadSavedView(drawing_, at); };
        const auto check = [&](const SavedViewRec& view, int) {
            CheckAttributes(view.attributes);
            Own("view's layer list", view.layers.first);
        };
        for (const ChainEnds chain : {views.saved, views.multiViews}) Walk("view", chain, read, check);
        // Naming the view as both first and last makes it a chain of one: a link to another
        // record, before or after, is a fault. A nil address is an empty chain and passes.
        for (const lgl_addr view : views.ofProjection) Walk("projection's view", {view, view}, read, check);
        for (const lgl_addr view : {views.perspectiveSetup, drawing_.Vars().viewer.lastView}) {
            Walk("loose view", {view, view}, read, check);
        }
    }

    // For records of which nothing but the links is of interest.
    void WalkLinks(const char* what, ChainEnds ends, auto check) {
        // Has the next and prev that Walk expects of a record, so that chains without a full
        // reader can share the same walk.
        struct Links {
            lgl_addr addr, next, prev;
        };
        const auto read = [&](lgl_addr at) {
            return std::optional(Links{at, NextRecord(store_, at), PreviousRecord(store_, at)});
        };
        Walk(what, ends, read, [&](const Links& record, int) { check(record.addr); });
    }

    void CheckLineTypes() {
        WalkLinks("line type", store_.heads.lineTypes,
                  [&](lgl_addr record) { Own("line type name", StoredLineTypeName(store_, record)); });
    }

    void CheckHatchPatterns() {
        const auto read = [&](lgl_addr at) { return ReadHatchHeader(drawing_, at); };
        Walk("hatch pattern", store_.heads.hatches, read, [&](const THatchHeader& pattern, int) {
            // The part of the name held outside the header has blocks of its own, which need an
            // owner as well.
            Own("hatch pattern name", pattern.nameOverflow);
            WalkLinks("hatch pattern line", pattern.lines, [](lgl_addr) {});
        });
    }

    void CheckSet(int set) {
        const SelectionSetHead head = store_.heads.sets[set];
        // A nil first block is no fault: the loop below does not run, and the head must then have
        // a nil last and a count of 0.
        if (!Own("selection set", head.first)) return;
        int count = 0;
        lgl_addr last;
        for (BlockCursor cursor(store_, head.first); cursor.Address();) {
            last = cursor.Address();
            for (const lgl_addr member : cursor.Read().Get<std::array<lgl_addr, SetSlotsPerBlock>>(8)) {
                // Empty slots may lie among filled ones, so the rest of the block is still looked
                // at.
                if (!member) continue;
                // An address that no entity walk recorded gets a new entry of zero bits, and
                // therefore fails the test that follows.
                std::uint32_t& bits = unlistedBits_[member];
                Expect(bittest(bits, set), "set member", member, "is no entity with the set's bit, or is listed twice");
                // Clearing the bit exposes a second listing. An entity with bits 101 that is
                // listed in sets 0 and 2 ends at 0; if set 2 omits it, 100 remains for
                // CheckNothingIsLost to report.
                bits = bitclear(bits, set);
                ++count;
            }
        }
        Expect(SameLink(head.last, last), "selection set", head.first, "does not end at its last block");
        Expect(head.count == count, "selection set", head.first, "miscounts its members");
    }

    void CheckNothingIsLost() {
        for (const auto& [entity, bits] : unlistedBits_) Expect(bits == 0, "entity", entity, "is missing from a set");
        for (int page = 0; page < store_.PageCount(); ++page) {
            for (int offset = 0; offset < PageSize; offset += BlockSize) {
                const lgl_addr block{page, offset};
                // Catches leaks: a block marked as in use that none of the walks reached.
                Expect(!store_.IsAllocated(block) || OwnerOf(block), "block", block, "has no owner");
            }
        }
    }

    Drawing& drawing_;
    TDrawingStore& store_;
    // The initialiser asks store_ for its page count, so this has to be declared after store_. The
    // entries are the labels passed to Own, which are not copied and must outlive the checker; the
    // callers pass string literals.
    std::vector<const char*> owners_;
    // Selection bits of each entity for which no set has accounted yet.
    std::map<lgl_addr, std::uint32_t> unlistedBits_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> StoreFaults(Drawing& drawing, const std::vector<lgl_addr>& looseLayers) {
    return StoreChecker(drawing).Faults(looseLayers);
}

testing::AssertionResult IsSound(Drawing& drawing, const std::vector<lgl_addr>& looseLayers) {
    constexpr std::size_t MostShown = 12;
    const std::vector<std::string> faults = StoreFaults(drawing, looseLayers);
    if (faults.empty()) return testing::AssertionSuccess();

    // Gives the full number even when the list is cut: of 40 faults, the first 12 are written out.
    auto failure = testing::AssertionFailure() << faults.size() << " faults in the store:";
    for (const std::string& fault : faults | std::views::take(MostShown)) failure << "\n  " << fault;
    return failure;
}

}  // namespace zk::test
