// Where an object keeps the entities that it has generated.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "geometry/box.h"
#include "geometry/matrix.h"
#include "geometry/shapes.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/store/block.h"

namespace zk {

inline constexpr std::string_view TextureOriginAttribute = "ZK_TEXORIGIN";

// Whether the caller goes on to give an entity that it adds what lives in chains of the private drawing (voids,
// vertices, attributes), which only an entity with an address there can have.
enum class Completion : bool { Extended, Finished };

// A layer in the private drawing that all objects of one drawing share. It takes no room until it is needed.
//
// A finished entity of a kind that keeps all of itself in its own blocks is kept here, in the blocks that the store
// would give it, and reads as it would from the store but without an address; every other one is stored on the layer.
// Both are read in the order in which they were added. Most of what is kept is runs of lines that differ in their
// parts alone, and each line after the first of its run keeps only the block of its part.
class PrivateLayer : Pinned {
public:
    explicit PrivateLayer(Drawing& owner) : owner_(owner) {}
    ~PrivateLayer();

    // While one lives, the object builds its entities. Most builds only keep entities here, which leave the layer as
    // it was made: its record is then written once, when it is made. The first entity that is stored on the layer, or
    // a Clear, has the private drawing's layers held until the build ends, so that the layer is written once.
    //
    // What a build keeps of the layer lives here, for the build alone, and not in each object's layer between builds.
    class Building : Pinned {
    public:
        explicit Building(PrivateLayer& layer);
        // For a build on another thread than the one that made the layer: it reads nothing of the private drawing, and
        // takes the layer's record as MakeLayer gave it, which nothing but the build then changes.
        Building(PrivateLayer& layer, const TLayerRec& made);
        ~Building();

    private:
        friend class PrivateLayer;

        PrivateLayer& layer_;
        // What the store holds of the layer while nothing is stored on it, and the hold from the first entity that
        // is, or from a Clear.
        std::optional<TLayerRec> built_;
        std::optional<LayerHold> hold_;
    };

    // The private drawing.
    Drawing& Store();
    // Makes the layer where there is none, as the first entity added would: a build that then only keeps entities here
    // (AddLine, AddLines, AddMarker and a finished Add of a kind kept whole in its blocks), in styles whose materials
    // the private drawing holds already or that name none, writes nothing into the private drawing, so that such
    // builds of several objects may run side by side, on threads of their own, while a SharedReads of the private
    // drawing lives. A material that it does not hold yet is added to it. The layer's record, or none where the store
    // has no room for it.
    std::optional<TLayerRec> MakeLayer();
    // MakeLayer for each, with the blocks of the layers that are new taken from the store at once, in their order.
    // They share an owner. `made` is given the place of each among them and its layer's record, but for one that the
    // store had no room for.
    static void MakeLayers(std::span<PrivateLayer* const> layers,
                           FunctionRef<void(std::size_t, const TLayerRec&)> made);

    // On the thread that made the layer, once a build on another thread has only kept entities beside it (Building
    // with the record that MakeLayer gave): the layer is still that record, which Record then gives without a read.
    void SeeUnchanged(const TLayerRec& made);

    // Whether anything has been generated since the last Clear.
    bool IsValid() const { return valid_; }
    // Whether the build left out what only the 3D shows.
    bool Lacks3d() const { return lacks3d_; }
    void LeftOut3d() {
        valid_ = true;
        lacks3d_ = true;
    }
    // Nothing until an entity has been added. A walk asks for it each time it walks the object, so the record that was
    // last read or made is kept for as long as the store has not been written since.
    std::optional<TLayerRec> Record() const;

    // The entity takes the style's representation, and its material under the private drawing's number. A finished
    // one may be left without an address.
    bool Add(TEntityRec& ent, TEntityStyleRec style, Completion completion = Completion::Extended);
    // A finished line, 3D line or marker, as Add keeps the record that InitEntity makes with only that part given: one
    // that follows one of the same kind and style added so keeps the block of its part alone, and reads with that
    // one's head.
    bool AddLine(EntityKind kind, Segment line, const TEntityStyleRec& style);
    bool AddMarker(const MarkerPart& marker, const TEntityStyleRec& style);
    // Lines of one kind and style, as AddLine adds each in turn, but with the style compared and the room made once for
    // all; false where any was not added.
    bool AddLines(EntityKind kind, std::span<const Segment> lines, const TEntityStyleRec& style);
    // A finished entity as Add would keep it and Read give it back, for one that is measured but not added; nothing
    // for one that Add would store.
    std::optional<TEntityRec> Formed(TEntityRec ent, TEntityStyleRec style);
    // Makes room for about so many more, so that a build that knows how many it adds grows its rows once.
    void Expect(std::size_t entities);
    // Keeps the room that the entities took, since what is cleared is mostly built again as large.
    void Clear();

    // The entities in the order of adding, each by its representation and read over the record of one read before.
    // Reading fails only for a stored one that cannot be read, and never writes the private drawing: a damaged matrix
    // comes back repaired as a read of the store would give it, and stays as it was added.
    std::size_t Count() const { return kept_.size(); }
    Representation PartOf(std::size_t index) const { return kept_.at(index).part; }
    // Whether it lies on the layer in the private drawing, where only a read of the store finds it.
    bool IsStored(std::size_t index) const { return static_cast<bool>(kept_.at(index).stored); }
    bool Read(std::size_t index, TEntityRec& over) const;
    // The same, where `over` holds what a read gave for `previous` in this generation: a line or marker whose head is a
    // copy of the same blocks as that one's is read by its part alone.
    bool ReadAfter(std::size_t previous, std::size_t index, TEntityRec& over) const {
        return ReadPartAfter(previous, index, over) || Read(index, over);
    }
    // Only that read by the part alone, and false for any other entity, which is then left for Read.
    bool ReadPartAfter(std::size_t previous, std::size_t index, TEntityRec& over) const;
    // Changes at each Clear, after which an index may name another entity.
    std::uint32_t Generation() const { return generation_; }
    // Writes a record that Read gave back where it was read from, without a journal record. False where the store
    // refuses it, or a kept one would no longer fit its blocks.
    bool Write(std::size_t index, TEntityRec& ent);
    // The same for a record whose head is as the read gave it, as where only the points of a line or a marker have
    // moved: one of those kept here has its part written alone.
    bool WritePart(std::size_t index, TEntityRec& ent);

    // Given to every entity that is added for the model alone.
    std::optional<Point> textureOrigin;

    // The box, under the placement of `extents`, of what a build for the plan measured and left out, until the next
    // build; it goes along with the entities that follow a move, which AddLeftOutMove says.
    std::optional<Box> leftOut;
    // Of a build for the plan that nothing measured: `leftOut` is the box of all that it left out, which the class
    // worked out without making it, so that it and the box of what was kept make the box that a measured build keeps.
    bool leftOutWhole = false;
    // The box was measured from what such a build kept, which lacks the faces that a measured build keeps for a walk
    // of what the plan and the 3D share (WalkSharedWithPlan).
    bool measuredAsKept = false;
    void AddLeftOutMove(Point by) {
        if (leftOut && !leftOut->IsEmpty()) leftOut = Box{leftOut->min + by, leftOut->max + by};
    }

    // The box of the entities under the placement that it was measured with, until they change. The placement of
    // most objects holds the identity's very bits, which is then all that is kept of it: the object's own placement
    // tells whether they are the same, without a read of another. Any other placement is kept beside, and shared by
    // the copies.
    struct Measured {
        Measured(const Matrix& placement, const Box& box)
            : box(box), other_(IsIdentityBits(placement) ? nullptr : std::make_shared<const Matrix>(placement)) {}

        Box box;

        const Matrix& Placement() const {
            static constexpr Matrix identity;
            return other_ ? *other_ : identity;
        }
        bool Under(const Matrix& now) const { return other_ ? *other_ == now : IsIdentityBits(now) || now == Matrix{}; }

    private:
        std::shared_ptr<const Matrix> other_;  // null for the identity's bits
    };
    // A window search asks of each object whether its box is kept, under its placement, and it is valid: the box and
    // whether it is valid lie side by side, at the end of these and the start of what follows.
    std::optional<Measured> extents;

private:
    bool valid_ = false;
    bool lacks3d_ = false;

    // A stored entity by its address, or one kept here by the blocks that it would take in the store. One that follows
    // another of its kind and style keeps only the blocks of its part, and reads with that one's head.
    struct Kept {
        lgl_addr stored;
        std::uint32_t first = 0;  // of its blocks in `blocks_`
        std::uint16_t count = 0;
        Representation part = Representation::Both;
        bool partAlone = false;   // its blocks follow the head at `head`
        bool headShared = false;  // others keep their parts alone after its head, which then never changes
        // The first block of the head that it has or a copy of, which entities that share it share; none once written
        // with another.
        std::uint32_t head = NoSharedHead;
    };
    static constexpr std::uint32_t NoSharedHead = UINT32_MAX;
    using Image = std::array<Block, EntityHeadBlocks + 1>;  // of a line or a marker

    // The last entity that AddLine or AddMarker kept in the general way, by where its blocks begin and its place.
    struct Like {
        EntityKind kind;
        TEntityStyleRec style;
        std::uint32_t first;
        std::uint32_t index;
    };

    // The layer's record as the store holds it, and when it did.
    struct Seen {
        std::uint64_t store;  // its serial
        std::uint64_t changes;
        TLayerRec layer;
    };
    void See(const TLayerRec& layer) const;
    // A layer that was made for it in the private drawing becomes its own.
    void Adopt(const TLayerRec& made);
    // The same, without keeping the record for the next Record to take without a read.
    void Own(const TLayerRec& made);

    // The layer, made if there is none yet, for an entity that is kept here and so leaves it as it is.
    const TLayerRec* Look(std::optional<TLayerRec>& read);
    // The same, for an entity that is stored on it and so changes it.
    TLayerRec* Home(std::optional<TLayerRec>& read);
    void Keep(std::size_t first, Representation part, std::size_t head);
    // Parts of a block each from `first` on, after the head of `like_`.
    void KeepParts(std::size_t first, std::size_t count, Representation part);
    // The blocks of its head, and those of its part, which follow them in its image.
    std::span<const Block> HeadOf(const Kept& kept) const;
    static std::size_t PartStart(const Kept& kept) { return kept.first + (kept.partAlone ? 0 : EntityHeadBlocks); }
    std::span<const Block> PartBlocks(const Kept& kept) const {
        return std::span<const Block>(blocks_).subspan(PartStart(kept), kept.first + kept.count - PartStart(kept));
    }
    // The image of one that keeps its part alone: its head, then its part.
    Image Assembled(const Kept& kept) const;
    // Whether an entity of the kind and style can read with the head of that one.
    bool FollowsLike(EntityKind kind, const TEntityStyleRec& style) const;
    template <class Part>
    bool AddShape(EntityKind kind, const Part& part, const TEntityStyleRec& style);
    template <class Part>
    bool FollowsKeptHead(EntityKind kind, const Part& part, const TEntityStyleRec& style);
    // With the material under the private drawing's number.
    TEntityStyleRec StoredStyle(TEntityStyleRec style);
    void TakeStyle(TEntityRec& ent, TEntityStyleRec& style);
    bool IsTextured(Representation part) const;
    bool IsKept(EntityKind kind, Representation part, Completion completion) const;

    Handle<Drawing> owner_;
    Handle<Drawing> store_;
    lgl_addr layer_;
    mutable std::optional<Seen> seen_;  // of layer_
    std::vector<Kept> kept_;
    std::vector<Block> blocks_;
    std::vector<Block> formedBlocks_;  // of the last one that Formed formed, which keeps the room for the next
    std::optional<Like> like_;
    std::uint32_t generation_ = 0;
    Building* building_ = nullptr;  // the build in progress
};

}  // namespace zk
