// Scales one selection after another about a base point, by factors that are typed or taken from sizes shown.
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/copy_batch.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// The copies of one enlarge form groups of their own, numbered as their sources are, and close every layer's group.
constexpr CopyRules EnlargedCopies{.groups = CopyRules::Groups::Merged, .numberGroups = true};

// A factor of 0 would flatten the entities and make Invert() divide by zero, so it counts as 1.
// Negative factors pass unchanged.
double Usable(double factor) { return factor == 0 ? 1 : factor; }

// What a reference shows: a length, both sizes, or one of them.
enum class Reference { Length, Sizes, Width, Height };

// Runs from the base point to a selection prompt that repeats, with a side branch for the factors.
// That branch either takes typed numbers or goes through two reference points and a new size, and
// comes back by way of ComputeFactors(). Centre and factors live in the drawing's settings, so the
// next enlarge starts with the last ones.
class EnlargeState final : public Command {
public:
    EnlargeState() {
        RecallAndCopy(andCopy_);
        // The stored factors may hold 0. They are corrected in place, so that the first report
        // shows the values that will be used.
        Point& factors = settings_.enlargeFactors;
        factors = {Usable(factors.x), Usable(factors.y), Usable(factors.z)};
    }

private:
    enum class Step { Base, Select, Factors, FirstReference, SecondReference, LengthFrom, LengthTo };

    Next Prompt() override {
        switch (step_) {
        case Step::Base: return AskBase();
        case Step::Select: return AskSelect();
        case Step::Factors: return AskFactorKey();
        case Step::FirstReference: return AskFirstReference();
        case Step::SecondReference:
            SetRubberLine(firstReference_);
            return AskPoint(Menu(lbl::Enlarge).Back(step_, Step::Factors), msg::SecondPoint,
                            [this](Point p) { return TakeReference(p); });
        case Step::LengthFrom:
            return AskPoint(Menu(lbl::Enlarge).Back(step_, Step::SecondReference), msg::EnlargeLengthFrom,
                            [this](Point p) { lengthFrom_ = p, step_ = Step::LengthTo; });
        case Step::LengthTo:
            SetRubberLine(lengthFrom_);
            return AskPoint(Menu(lbl::Enlarge).Back(step_, Step::SecondReference), msg::EnlargeLengthTo,
                            [this](Point p) { (void)TakeNewLength(distance2(lengthFrom_, p)); });
        }
        return Next::Return();
    }

    // The base point and the selection

    Next AskBase() {
        Menu menu(lbl::Enlarge);
        menu.Act(Key::F1, lbl::LastCentre, [this] { step_ = Step::Select; });
        menu.Exit([this]() -> std::optional<Next> {
            // showFactors_ stays set until the selection prompt has first appeared. Exit therefore
            // ends the command at its start, but goes back to selecting when the base was asked
            // for again with F10.
            if (showFactors_) return Next::Return();
            step_ = Step::Select;
            return std::nullopt;
        });
        return AskPoint(menu, msg::EnlargeBase, [this](Point p) {
            Point& base = settings_.enlargeCentre;
            // In 3D the base's z was typed in AskZ(), and a click must not overwrite it.
            base = threeD_ ? Point{p.x, p.y, base.z} : p;
            step_ = Step::Select;
        });
    }

    Next AskSelect() {
        Menu menu(lbl::Enlarge);
        menu.Act(Key::F8, lbl::EnlargeFactors, [this] { step_ = Step::Factors; });
        menu.Act(Key::F9, lbl::InvertRotation, [this] { Invert(); });
        menu.Act(Key::F10, lbl::NewEnlargeBase, [this] { step_ = Step::Base; });
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::EnlargeCopiesOn, msg::EnlargeCopiesOff);
        menu.Act(
            Key::ShiftF3, lbl::Enlarge3d, [this] { return SwitchThreeD(); }, SwitchLook(threeD_));
        menu.Exit();
        // Taking the flag down here reports the factors once after a change and not before every
        // selection.
        if (std::exchange(showFactors_, false)) ShowEnlargeFactors();
        return AskSelection(menu, msg::SelectToEnlarge, [this](const Selection& s) { EnlargeSelected(s); });
    }

    void EnlargeSelected(const Selection& selection) {
        const Point& f = settings_.enlargeFactors;
        // The constructor leaves the spacing factor as stored, so a 0 in it is caught here.
        settings_.enlargeSpacingFactor = Usable(settings_.enlargeSpacingFactor);
        const EntityEdit scale = Enlargement(settings_.enlargeCentre, {Usable(f.x), Usable(f.y), Usable(f.z)},
                                             settings_.enlargeSpacingFactor);
        WrtCountMsg(TransformSelection(selection, scale, andCopy_, EnlargedCopies));
    }

    // Factors of 2 and 4 become 0.5 and 0.25, so enlarging the same entities again about the same
    // base brings back their size. The spacing factor is inverted with them, or the spacing would
    // not return.
    void Invert() {
        Point& f = settings_.enlargeFactors;
        f = {1 / Usable(f.x), 1 / Usable(f.y), 1 / Usable(f.z)};
        settings_.enlargeSpacingFactor = 1 / Usable(settings_.enlargeSpacingFactor);
        showFactors_ = true;
    }

    std::optional<Next> SwitchThreeD() {
        threeD_ = !threeD_;
        showFactors_ = true;
        if (!threeD_) return std::nullopt;
        return AskZ(Step::Select);
    }

    // The base point's own z, and then the factor along z.
    Next AskZ(Step then) {
        // The old z is dropped before the question, so leaving the prompt without an answer leaves
        // the base at 0.
        settings_.enlargeCentre.z = 0;
        return AskDistance(msg::EnterEnlargeBaseZ, 0, [this, then](double z) {
            // The z is stored before the factor is asked for, but the step changes only once both
            // have been answered.
            settings_.enlargeCentre.z = z;
            return AskReal(msg::EnterZFactor, settings_.enlargeFactors.z, [this, then](double factor) {
                settings_.enlargeFactors.z = Usable(factor);
                showFactors_ = true;
                step_ = then;
            });
        });
    }

    void ShowEnlargeFactors() const {
        const Point& f = settings_.enlargeFactors;
        std::string text = GetMsg(msg::EnlargeXFactorIs) + cvrllst(f.x) + GetMsg(msg::EnlargeNextFactor) + cvrllst(f.y);
        if (threeD_) text += GetMsg(msg::EnlargeNextFactor) + cvrllst(f.z);
        WrtReport(text + GetMsg(msg::EnlargeSpacingFactorIs) + cvrllst(settings_.enlargeSpacingFactor));
    }

    // The factors

    Next AskFactorKey() {
        ShowEnlargeFactors();
        Point& f = settings_.enlargeFactors;
        // Makes the action for one key. The action runs after this function has returned, so it
        // copies the prompt and refers only to a value inside the drawing's settings, never to a
        // local.
        const auto factor = [this](Msg prompt, double& value) {
            return [this, prompt, &value] {
                return AskReal(prompt, value, [this, &value](double typed) {
                    value = Usable(typed);
                    showFactors_ = true;
                });
            };
        };
        Menu menu(lbl::Enlarge);
        menu.Act(Key::F1, lbl::EnlargeX, factor(msg::EnterXFactor, f.x));
        menu.Act(Key::F2, lbl::EnlargeY, factor(msg::EnterYFactor, f.y));
        menu.Act(Key::F3, lbl::EnlargeZ, [this] { return AskZ(Step::Factors); });
        menu.Act(Key::F4, lbl::EnlargeSpacing, factor(msg::EnterSpacingFactor, settings_.enlargeSpacingFactor));
        menu.Act(Key::F6, lbl::EnlargeAll, [this] { return AskCommonFactor(); });
        menu.Act(Key::F8, lbl::EnlargeByLength, [this] { return ByReference(Reference::Length); });
        menu.Act(Key::F9, lbl::EnlargeBySizes, [this] { return ByReference(Reference::Sizes); });
        menu.Act(Key::F10, lbl::EnlargeByWidth, [this] { return ByReference(Reference::Width); });
        menu.Act(Key::ShiftF1, lbl::EnlargeByHeight, [this] { return ByReference(Reference::Height); });
        menu.Back(step_, Step::Select);
        // A click chooses nothing here; the step stays, and the prompt comes again with the
        // factors reported anew.
        return AskPoint(menu, msg::ChooseEnlargeFactor, [](Point) {});
    }

    Next AskCommonFactor() {
        return AskReal(msg::EnterCommonFactor, settings_.enlargeFactors.x, [this](double common) {
            // Unlike the single factors, a common factor of 0 is not turned into 1 but ignored,
            // which keeps the factors as they were.
            if (common == 0) return;
            settings_.enlargeFactors = setpoint(common);
            settings_.enlargeSpacingFactor = common;
        });
    }

    void ByReference(Reference reference) {
        reference_ = reference;
        step_ = Step::FirstReference;
    }

    Next AskFirstReference() {
        Menu menu(lbl::Enlarge);
        // Only a new length can be shown by two points; new widths and heights are typed.
        if (reference_ == Reference::Length) {
            menu.Toggle(Key::F1, lbl::TwoPointLength, settings_.enlargeByLength);
        }
        menu.Back(step_, Step::Factors);
        return AskPoint(menu, msg::FirstPoint, [this](Point p) {
            firstReference_ = p;
            step_ = Step::SecondReference;
        });
    }

    // The sizes between the two reference points, which the new ones replace.
    std::optional<Next> TakeReference(Point second) {
        // Set before the sizes are looked at, so that a reference without a usable size, or a
        // typed prompt left without an answer, ends at the factors.
        step_ = Step::Factors;
        if (reference_ == Reference::Length) {
            oldSize_.x = distance2(firstReference_, second);
            if (settings_.enlargeByLength) {
                // The new length is to be clicked, so the command goes through two more point
                // steps instead of a typed prompt.
                step_ = Step::LengthFrom;
                return std::nullopt;
            }
            return AskNewLength();
        }
        oldSize_ = {std::abs(second.x - firstReference_.x), std::abs(second.y - firstReference_.y), 0};
        // The prompts thus offer the present sizes, and accepting one gives a factor of 1.
        newSize_ = oldSize_;
        // A side within Fuzz of zero cannot be divided by and is not asked about. Points (0, 0)
        // and (5, 0) lead to the width alone under Sizes, and to no question at all under Height.
        const bool width = oldSize_.x > Fuzz && reference_ != Reference::Height;
        const bool height = oldSize_.y > Fuzz && reference_ != Reference::Width;
        if (width) return AskNewWidth(height);
        if (height) return AskNewHeight();
        return std::nullopt;
    }

    Next AskNewWidth(bool thenHeight) {
        return AskDistance(msg::EnterNewWidth, newSize_.x, [this, thenHeight](double width) -> std::optional<Next> {
            // A size that is too small is refused by returning the same prompt again, with the
            // earlier size still on offer.
            if (width < Fuzz) return AskNewWidth(thenHeight);
            newSize_.x = width;
            // The factors wait for the height, so that both are computed together from one pair of
            // sizes.
            if (thenHeight && reference_ == Reference::Sizes) return AskNewHeight();
            ComputeFactors();
            return std::nullopt;
        });
    }

    Next AskNewHeight() {
        return AskDistance(msg::EnterNewHeight, newSize_.y, [this](double height) -> std::optional<Next> {
            if (height <= Fuzz) return AskNewHeight();
            newSize_.y = height;
            ComputeFactors();
            return std::nullopt;
        });
    }

    Next AskNewLength() {
        return AskDistance(msg::EnterNewLength, oldSize_.x, [this](double length) -> std::optional<Next> {
            if (!TakeNewLength(length)) return AskNewLength();
            return std::nullopt;
        });
    }

    // A length that is too short leaves the step to ask again.
    bool TakeNewLength(double length) {
        if (length <= Fuzz) return false;
        newSize_.x = length;
        ComputeFactors();
        return true;
    }

    // Divides new sizes by old ones. A length going from 4 to 10 sets x and y to 2.5; sizes going
    // from 4 by 2 to 8 by 3 set them to 2 and 1.5. The z factor and the spacing factor are not
    // touched.
    void ComputeFactors() {
        Point& f = settings_.enlargeFactors;
        if (reference_ == Reference::Length) {
            // Two reference points in the same place give a length of 0, which leaves the factors
            // as they were.
            if (oldSize_.x > 0) f.x = f.y = newSize_.x / oldSize_.x;
        } else {
            // A side that was not asked about, or had no size, keeps its earlier factor.
            if (reference_ != Reference::Height && oldSize_.x > Fuzz) f.x = newSize_.x / oldSize_.x;
            if (reference_ != Reference::Width && oldSize_.y > Fuzz) f.y = newSize_.y / oldSize_.y;
        }
        showFactors_ = true;
        step_ = Step::Factors;
    }

    EditVars& settings_ = EditSettings();
    bool& andCopy_ = TheEditSwitches().enlargeCopies;
    Step step_ = Step::Base;
    bool threeD_ = false;
    // Starts as true, both to have the stored factors reported once and to mark that no selection
    // has been asked for yet.
    bool showFactors_ = true;
    Reference reference_ = Reference::Length;
    Point firstReference_, lengthFrom_;
    Point oldSize_, newSize_;  // x holds a length
};

}  // namespace

void RegisterEnlarge() { RegisterState<EnlargeState>(StateId::Enlarge); }

}  // namespace zk
