// The base of walls, doors, windows and cut-outs: a named style, a link stamp, and edges by which they find each other.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arch/network/edge.h"
#include "kernel/model/objects/entity_object.h"

namespace zk {

class EdgeNetwork;
enum class MarkerSecond : bool;
struct KeptEdges;
class TStyleStringList;
class TStyleStringListObject;

inline constexpr std::string_view PreviewStyleName = "$TempPreview$";

// What an opening asks of the wall that it stands in.
struct OpeningCut {
    Segment span;  // from jamb to jamb, along the wall's reference line
    double bottom = 0;
    double top = 0;
    bool bySill = true;       // its reference height is its bottom, and not its top
    double jambCutStart = 0;  // how far the cut reaches beyond each end of the span
    double jambCutEnd = 0;    // with 0, the plan shows the cut no wider than the span
};

// Whether an opening may join a wall whose stamp it does not hold.
enum class ForceJoin : bool { No, Yes };

class TZKArch : public TZKEntityObj {
public:
    // What it keeps of its drawing's lists would not hold for a copy.
    TZKArch(const TZKArch&) = delete;
    TZKArch& operator=(const TZKArch&) = delete;
    ~TZKArch() override;

    bool IsWall() const { return Kind() == EntityKind::Wall; }
    bool Has3D() const override { return true; }

    // Style

    // An empty name becomes that of the kind's built-in style.
    std::string GetStyleName() override;
    void SetStyleName(std::string name);
    // The drawing gets a default style of the name if it lacks one. Both are null for a kind without styles.
    TStyleStringListObject* GetStyleObject();
    // Looks the style up as GetStyleObject does, where that adds nothing to the list, so that GetStyleObject then only
    // reads until the list or the name changes; false, with nothing looked up, where it would add one.
    bool FindStyleWithoutAdding();
    TStyleStringList* StyleList() const;
    // A style that is in no list. It must outlive its use here.
    void SetPreviewStyle(TStyleStringListObject& style);

    // Joining

    // A wall's own stamp; of an opening, its host's or EmptyStamp.
    Stamp* LinkStamp() override { return &link_.value; }
    Stamp WallStamp() const { return link_.value; }
    void SetWallStamp(Stamp stamp) { link_.value = stamp; }

    // Nil unless it is the drawing's own object of a stored entity that is not erased. Only those join others.
    lgl_addr Layer() const { return layer_; }
    bool CanJoin(TZKArch& other, ForceJoin force = ForceJoin::No);

    // An opening with two points has one.
    virtual std::optional<OpeningCut> Cut() { return std::nullopt; }
    // Of an opening: it needs no fitting. Changed sets this, and losing the host wall clears it.
    bool IsAssociated() const { return associated_; }
    // The grid counts those that it holds which are not, so that every change of it goes through here.
    void SetAssociated(bool associated);
    // Called for an opening that is not associated, when a wall has appeared near it.
    virtual void RefitIntoWalls() {}
    // Of a wall, or a door or window, whose joining was postponed: puts its edges into the network as a change would
    // have.
    virtual void JoinNetwork() {}
    // Of a wall that moved while joins were postponed, and kept its edges where they stood: the vector by which they
    // are to follow it, which taking them out drops.
    const std::optional<Point>& EdgesToMove() const { return edgesToMove_; }
    // The network has moved them by it, as a join of the wall would have left them.
    virtual void EdgesMoved() { edgesToMove_.reset(); }

    // Edges

    EdgeNetwork& Network() const { return *network_; }
    TArchEdgeList Edges() const;
    // The reference line as the points give it, with arcs as chords, and unsplit.
    std::vector<EdgeShape> BuildEdgesFromPoints() const;
    // Whether no arc is among them.
    bool Straight() const;
    // Whether the segment that leaves this point is an arc.
    bool CurvedAt(int point) const;
    // Takes the edges out of the network. Walls that they met heal, and openings that they held come loose: those are
    // returned, each with whether it was held.
    std::vector<std::pair<TZKArch*, bool>> DetachEdges();
    // Its entities are generated anew when next needed, and drawn again by RebuildChangedArches; under a
    // GeometryHold, once it ends, when the object that the change came from went or came back under it. One that
    // moved with everything that it meets looks as it did, moved, and is drawn again by what moved it: the screen
    // need not list it.
    enum class OnScreen : bool { Outdated, RedrawnByItsChange };
    void MarkEdgesChanged(OnScreen onScreen = OnScreen::Outdated);
    void ApplyWaitingMark() override { MarkNow(OnScreen::Outdated); }
    void FinishJoins() override;

    // Its changes, told apart as a wall that follows a move needs them: moves of all its points together by one vector,
    // with nothing else changed, and any other change.
    struct ChangeCount {
        int moves = 0;
        int others = 0;
        Point lastMove;

        bool operator==(const ChangeCount&) const = default;
    };
    const ChangeCount& Changes() const { return changes_; }

    // Detaches the edges and takes the entity's layer. A class then puts its new edges in.
    void Changed(const TEntityRec& ent) override;
    void Build(TWalkContext&) final;
    void LoadFromEntity(const TEntityRec& ent) override;
    // Brings the style along from another drawing.
    bool Assign(const TZKEntityObj& other) override;
    // The points take what they can; the placement holds only a tilt.
    void Transform(const Matrix& matrix) override;

protected:
    explicit TZKArch(const ObjectOrigin& origin);

    virtual void BuildGeometry() = 0;
    void GeometryCleared(Clearing why) override;
    // Keeps what its going changes in the network, so that its return can put that back rather than join again.
    void GeometryWithdrawn() override;
    void GeometryReturned() override;
    // How a follow went: what it generated moved with its box, or else a build is needed, or in FollowWithBox, a
    // measured build that may follow what nothing has moved yet.
    enum class Followed : std::uint8_t { Moved, Refused, WaitsForBox };
    // Moves what it generated by the vector, with the box that it kept and the box of what its build left out, once
    // the class has found that a build would give the same moved: each entity where a build would give it to the last
    // bit, or else a build is needed, and what it generated may be half moved.
    Followed MoveRetired(Point by, MarkerSecond second);
    // Of an opening: the grid holds it where its span lies, for a wall that comes there to find it.
    void OccupyWhereItCuts();
    // Whether a change of it while its drawing defers the joins of objects postpones its join, as a wall's does.
    virtual bool JoinsLater() { return false; }
    // Set by each Changed: whether it found the edges back in the network as they were when it left, so that the
    // class need join nothing.
    bool EdgesInPlace() const { return edgesInPlace_; }
    // What neighbours worked out from its lines may no longer hold.
    void GeometryStale() override;

private:
    void MarkNow(OnScreen onScreen);
    // The move that the change was, if it was one.
    std::optional<Point> CountChange(const TEntityRec& ent);
    // The stored parameters with the points left out; the points are those that the list holds, put back after.
    Bytes ParametersBesidePoints(std::span<const Point> points);

    // What the last change left, to tell a move from any other change.
    struct Written {
        std::vector<Point> points;
        Bytes rest;
        TEntityStyleRec style;
        lgl_addr layer;
    };
    Written WrittenOf(const TEntityRec& ent);
    Written WrittenOnReturn(const TEntityRec& ent);
    static std::optional<Point> MoveBetween(const Written& before, const Written& now);

    std::optional<Written> written_;
    ChangeCount changes_;

    std::shared_ptr<EdgeNetwork> network_;
    TStreamableRecordObject<Stamp> link_;
    TStoreString styleName_;
    TStyleStringListObject* previewStyle_ = nullptr;
    // The style last found by its name: the walls and openings ask for it many times for each picture.
    struct FoundStyle {
        TStyleStringList* list = nullptr;  // of its drawing and kind, once asked for
        int revision = 0;
        std::string name;
        TStyleStringListObject* style = nullptr;
    } foundStyle_;
    lgl_addr layer_;
    bool associated_ = false;
    std::shared_ptr<KeptEdges> keptEdges_;  // while it is withdrawn, with those that went with it
    bool edgesBack_ = false;                // its edges were put back at its return, until it next changes
    bool edgesInPlace_ = false;
    bool keepingEdges_ = false;  // while its own change clears what it generated
    std::optional<Point> edgesToMove_;
};

inline TZKArch* ArchOf(const TEntityRec& ent) { return dynamic_cast<TZKArch*>(ObjectOf(ent)); }

// Brings the screen up to date with the objects that were marked. It runs whenever the drawing waits for input.
void RebuildChangedArches(Drawing& drawing);

// The names of the styles of its kind, in alphabetical order.
std::vector<std::string> SortedStyleNames(const TZKArch& object);

}  // namespace zk
