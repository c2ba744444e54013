// The base of doors, windows and cut-outs: an opening placed by two points along a wall, which it cuts and follows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/openings/generators/pieces.h"
#include "arch/walls/wall_follow.h"
#include "arch/walls/wall_lines.h"
#include "base/function_ref.h"

namespace zk {

class TZKWalls;

#pragma pack(push, 1)
struct OpeningSwitches {
    std::uint8_t mirrored = 0;  // a door opens to the other face; after placing, the side of the second click
    std::uint8_t centred = 0;   // point 0 is the middle, and point 1 one end
    std::uint8_t placed = 0;    // made by a command
    std::uint8_t inWall = 0;    // it is fitted into walls
    std::uint8_t showMarker = 0;
    std::uint8_t bySill = 0;  // its points are at its bottom, and not at its top
    std::uint8_t open2d = 0;  // how far it stands open: degrees for a door, per cent for a window
    std::uint8_t open3d = 0;
    std::uint8_t hingeFlipped = 0;
};
#pragma pack(pop)

static_assert(sizeof(OpeningSwitches) == 9);

// The points after the two of the span, once the opening stands in a wall: the cut across the wall.
inline constexpr int FrameStart = 2, FrameEnd = 3, FrameDepth = 4, PointsInWall = 5;

// Where a build of a door or window takes its frame from: the corners in the faces of the wall that its first edge is
// linked with, where it has one, else the points that it keeps of its last frame; and the base of its plan.
struct FrameSources {
    std::optional<std::array<Point, 3>> inWall;
    std::optional<std::array<Point, 3>> kept;
    double baseZ = 0;
    bool searched = false;  // the wall that it is linked with does not hold it, and the base is that of another's
};

// What a build of a door or window adds, worked out without adding anything: the pieces of its frame, or else the
// line along its span, or nothing where its points give neither.
struct OpeningShape {
    std::optional<Pieces> frame;
    std::optional<Segment> line;
    std::optional<std::array<Point, 3>> corners;  // kept from FrameStart on, where its frame stands in its wall's faces
    std::optional<bool> model;                    // what the build was told of Makes3d, where it asked
    FrameSources sources;
    // Where it was told no: the box of the model that it leaves out, as a build measured for the plan finds it, of
    // the pieces whose points bound them, where each of the others is one of `leftOutToWalk`.
    std::optional<Box> leftOut;
    Pieces leftOutToWalk;
};

// How a shape is worked out: on the thread of the walk, which may look up anything, or apart from it, where only the
// objects and the network are read and a shape that would look up another wall or a symbol is left to the walk.
struct ShapeWork {
    FunctionRef<bool()> makes3d;
    double pickDistance;  // as WallPickDistance gives it, which reads the view
    bool apart = false;
};

class TZKArchOpening : public TZKArch {
public:
    OpeningSwitches& Record() { return switches_.value; }
    const OpeningSwitches& Record() const { return switches_.value; }

    virtual double GetHeight() = 0;
    // How far a new one stands open, as its style says: in plan and in 3D.
    virtual std::pair<int, int> StyleOpen() { return {0, 0}; }
    virtual bool HasFixedWidth() = 0;
    virtual double GetFixedWidth() = 0;
    // How far the cut through the wall reaches beyond the span at each end, and below the head.
    virtual double GetJambCutStart() { return 0; }
    virtual double GetJambCutEnd() { return 0; }
    virtual double GetHeadCut() { return 0; }
    // What a cut through the wall takes of the style, read once: a wall asks for it of every opening near it.
    struct CutSizes {
        double height;
        double jambCutStart;
        double jambCutEnd;
    };
    virtual CutSizes GetCutSizes() { return {GetHeight(), GetJambCutStart(), GetJambCutEnd()}; }

    double BottomZ();
    double TopZ();
    // It cuts and follows walls.
    bool IsAssociable() const { return Record().inWall && Record().placed; }

    // From jamb to jamb; a centred opening reaches as far on the other side of point 0.
    Segment Span() const;
    std::optional<OpeningCut> Cut() override;

    // The first point goes to the reference line of a wall near it, the second along that wall; a fixed width sets
    // the second's distance. The index of the point is returned.
    int AddPoint(Point point) override;

    // Fits it into the wall whose edge holds one end of its span, or only looks for one. True when it found one.
    bool AssociateWithWalls(bool process, bool useTracker);
    void RefitIntoWalls() override;
    // Clears the fitting when the opening is one that fits.
    void UnassociateIfAssociable();

    // The wall that it stands in, by its stamp and place.
    TZKWalls* FindHostWall();
    // Whether it stands in the wall, as FindHostWall tells it: by the stamp, and beside one of its segments.
    bool StandsIn(TZKWalls& wall);
    // The same, given the edges that the wall's points give it now.
    bool StandsIn(TZKWalls& wall, std::span<const EdgeShape> edges);
    bool StandsIn(TZKWalls& wall, std::span<const EdgeShape> edges, double pickDistance);
    // Both ends of its span lie on the wall's reference line: one that reaches past the wall's end is not fitted.
    bool LiesWithin(const TZKWalls& wall) const;
    // Of one that does not lie within the wall: whether it stands along an arc of it, wider than the straight piece
    // that holds it, rather than reaching past one of the wall's ends.
    bool WiderThanCurvedPiece(const TZKWalls& wall) const;
    // The host wall's lines over the span, running the way the span does.
    std::optional<WallLines> HostCutLines();

    // Appends or replaces points from an index. A change reaches the stored entity when the drawing next waits.
    void SetPoints(int from, std::span<const Point> points);
    // Turns it end for end.
    void Reverse();

    // The corners of its frame that it keeps from FrameStart on, taken from the wall's lines over the span. The
    // placement stores the same corners that every build in the wall does, so that a build finds nothing to write back.
    virtual std::array<Point, 3> FrameCorners(const WallLines& lines) const;
    // A frame from two points on one face of the wall and one on the other. False when they give none.
    virtual bool BuildFrame(Point /*a*/, Point /*b*/, Point /*c*/, double /*baseZ*/, bool /*generate*/) {
        return false;
    }
    // The pieces of that frame, as BuildFrame would add them; none when the points give no frame. It asks `makes3d`
    // where the build would ask Makes3d, and where that says no, works the model's box out into `boxed`, if any.
    virtual std::optional<Pieces> FramePieces(Point /*a*/, Point /*b*/, Point /*c*/, double /*baseZ*/,
                                              FunctionRef<bool()> /*makes3d*/, ModelBox* /*boxed*/) {
        return std::nullopt;
    }
    // Whether its style has it look up a symbol, which a shape worked out apart from the walk cannot.
    virtual bool LooksUpSymbols() { return true; }

    // What BuildInFrame adds, given its edges in the network as they stand. None where it is worked out apart and
    // would look up what only the walk may.
    std::optional<OpeningShape> ShapeInFrame(const TArchEdgeList& edges, const ShapeWork& work);
    // Whether a build for the plan that nothing measures may add the shape on a thread beside the walk, into the layer
    // made for it (BuildApart), writing nothing that another reads: a frame whose pieces its layer keeps beside it, in
    // looks that name no material, and whose corners are those that its points keep already.
    bool AddsApart(const OpeningShape& shape);
    // That build, with the network that the shape was worked out in. The walk takes it as its own (AwaitBuildApart)
    // and only then notes its style, which the drawing keeps for all of them.
    void BuildAlongside(OpeningShape&& shape, EdgeNetwork& network);
    bool AwaitBuildApart(const TEntityRec& owner) override;

    void Changed(const TEntityRec& ent) override;
    void JoinNetwork() override;
    // The points of the cut keep their distances from the span, and a fixed width stays as it is.
    void Transform(const Matrix& matrix) override;
    bool Assign(const TZKEntityObj& other) override;

protected:
    explicit TZKArchOpening(const ObjectOrigin& origin);

    // How far above a wall's base the points of a new opening lie.
    virtual double PlacementHeight() = 0;
    // In the faces of its wall; else in the frame that it last had, or as a line along its span. What was worked out
    // ahead of the walk for it is taken where it was.
    void BuildInFrame();
    // The width that the span must have: all of it, or half of it when centred.
    std::optional<double> SpanWidth();
    bool MeasureLeftOutPieces() override;
    bool JoinsLater() override;

    // For a door or window that follows a move: what it generated in its frame is moved where it stands, where it and
    // every object that its edges are linked with have moved once by one vector since its build, its style and the
    // colour of its hidden markers are as they were, and what a build would take its frame from now is what it was
    // built from, moved by that vector. False otherwise, for a build.
    bool FollowInFrame();
    // What the class keeps of its style at each build, and whether the style is still that: a follow needs both.
    virtual void NoteBuiltStyle() {}
    virtual bool StyleAsBuilt() { return false; }

private:
    // What the last build worked its frame out from, beside its own parameters and its style: where it took the frame
    // from, whether that was its wall's faces, the members, itself first and then every object that its edges are
    // linked with, in the order of their addresses, and the colour that it drew its hidden markers in.
    struct BuiltFrame {
        FrameSources sources;
        bool inWall;
        std::vector<WallSurroundings::Member> members;
        int hiddenMarkerColour;
    };
    std::optional<BuiltFrame> builtFrame_;
    std::optional<FrameSources> FrameSourcesOf(const TArchEdgeList& edges, const ShapeWork& work);
    std::vector<WallSurroundings::Member> MembersNow(const TArchEdgeList& edges);

    // The pieces of the model that the last build left out and whose box only their walk tells, for the measure of
    // what it kept; they are those of what the private layer keeps while it is of the generation that they were kept
    // in.
    struct PiecesToWalk {
        std::uint32_t generation;
        Pieces pieces;
    };
    std::optional<PiecesToWalk> leftOutToWalk_;

    // The wall that the first of its edges is linked with, the edges that its points give it, and its lines over the
    // span.
    struct LinkedWall {
        TZKWalls& wall;
        std::vector<EdgeShape> edges;
        WallLines lines;
    };
    std::optional<LinkedWall> LinkedHost();
    std::optional<LinkedWall> LinkedHost(const TArchEdgeList& edges);
    // Adds the shape and keeps what its frame was worked out from, for a follow: true where it did, and the style is
    // then to be noted.
    bool AddInFrame(OpeningShape&& shape, EdgeNetwork& network);
    void AddShape(OpeningShape&& shape);

    enum class Search : bool { ByStamp, Anywhere };
    bool FindHostWallEdge(bool process, Search search);
    void PlaceFirstPoint(Point& point, double height);
    bool PlaceSecondPoint(Point& point);
    bool KeepFixedWidth();
    void WriteBackLater();

    TStreamableRecordObject<OpeningSwitches> switches_;
};

inline TZKArchOpening* AsOpening(TZKEntityObj* object) { return dynamic_cast<TZKArchOpening*>(object); }

// The lines of a wall over an opening's span, along one of the wall's segments, running the way the opening runs.
WallLines OpeningCutLines(TZKArchOpening& opening, TZKWalls& wall, int segment);

// Writes back the openings whose fitting changed their stored values. It runs whenever the drawing waits for input.
void StoreRefittedOpenings(Drawing& drawing);

}  // namespace zk
