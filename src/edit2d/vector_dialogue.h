// Asking how far and in which direction: by two points, or from the vector that was used last.
#pragma once

#include "engine/command.h"
#include "geometry/point.h"

namespace zk {

// The record of StateId::MoveToLayer and StateId::CopyToLayer.
struct ToLayerArgs {
    Point by;
};

// Says on the error line how long the vector is, and where it points.
void ReportVector(Msg lead, Point by);

// A member of a command, which lets it prompt for as long as it is asking:
//
//     if (vector_.IsAsking()) return vector_.Ask(vector_.Keys(lbl::Move));
class VectorDialogue : Pinned {
public:
    struct Texts {
        Msg from, to;
        Msg report;  // before the length
    };

    // Where the vector's z comes from.
    enum class Rise { None, OfPoints, Typed };

    VectorDialogue(Texts texts, Rise rise) : texts_(texts), rise_(rise) {}

    bool IsAsking() const { return step_ != Step::Done; }
    bool IsAtFirstPoint() const { return step_ == Step::From; }
    bool HasVector() const { return given_; }
    Point Vector() const { return by_; }
    bool HasTypedRise() const { return rise_ == Rise::Typed; }

    // The dialogue's own keys, to which the command adds. Until there is a vector, Exit ends the command.
    Menu Keys(Label title);
    // A way to do without a vector. Once there is one, the key goes on working but loses its caption.
    void AddAlternative(Menu& menu, Key key, Label label, Action<> action) const;
    Next Ask(const Menu& menu);

    void Restart() { step_ = Step::From; }
    void Finish() { step_ = Step::Done; }
    void Reverse();
    void TypeRise(double z);
    void DropRise();
    void SetRise(Rise rise) { rise_ = rise; }
    // Takes this vector as if it had been given, and keeps it as the last.
    void Take(Point by);

private:
    enum class Step { From, To, Done };

    void TakePoints(Point to);
    void TakeLast(double factor);
    void Announce() const { ReportVector(texts_.report, by_); }

    Texts texts_;
    Rise rise_;
    Step step_ = Step::From;
    bool given_ = false;
    Point from_, by_;
};

}  // namespace zk
