// The calculators for integers, reals and distances, and the prompt for a size that may be typed as on paper.
#include <algorithm>
#include <cmath>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/distance_text.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/values/calculator.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Ties the calculator to the caller's ValueArgs. The record's value is read at the start and
// written only by Accept, so until then it is still the offered value, to which Revert can return.
class NumberState : public CalculatorState {
protected:
    NumberState(ValueArgs& args, StateId typing, int maxLength, Hint hint)
        : CalculatorState(args.prompt, typing, {args.value, maxLength}), args_(args), maxLength_(maxLength) {
        if (hint == Hint::Yes) WrtReport(msg::TypeOrAddUp);
    }

    void Revert() { SetValue(args_.value); }

    std::optional<double> IfShortEnough(double sum) const {
        // Counts the characters of the text as it would be shown, sign included. With a limit of
        // 3, adding 10 to 990 would need four, so the sum is refused and 990 stays.
        if (std::ssize(Caption(sum)) <= maxLength_) return sum;
        wrterri(msg::SumTooLong);
        return std::nullopt;
    }

private:
    // The sign is dropped only here, so a sum may pass through negative values on the way: -3 is
    // handed over as 3.
    void Accept(double value) final { args_.value = args_.sign == Sign::Dropped ? std::abs(value) : value; }
    // The value is left alone, so the caller has to look at this flag to tell Escape from an
    // accepted offer.
    void Dismiss() final { args_.dismissed = true; }

    ValueArgs& args_;
    const int maxLength_;
};

class GetIntKeysState final : public NumberState {
public:
    explicit GetIntKeysState(NumberArgs& args) : NumberState(args, StateId::TypeInteger, args.maxLength, args.hint) {}

private:
    // There are as many increments as MostPresets allows; one more would get no key.
    static constexpr double Increments[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80};

    std::span<const double> Presets() const override { return Increments; }
    std::string Caption(double preset) const override { return cvintst(std::llrint(preset)); }
    std::optional<double> Checked(double sum) const override { return IfShortEnough(sum); }
};

class GetRealState final : public NumberState {
public:
    explicit GetRealState(NumberArgs& args) : NumberState(args, StateId::TypeReal, RealLength, args.hint) {}

private:
    Menu Keys() override {
        // With messages off the menu is empty, so neither the presets nor the revert below are
        // there.
        if (MessagesOff()) return {};
        return NumberState::Keys().Otherwise([this](Key) { Revert(); });
    }
    std::span<const double> Presets() const override { return CurrentVars().lists.numbers.Used(); }
    std::string Caption(double preset) const override { return cvrllst(preset); }
    std::optional<double> Checked(double sum) const override { return IfShortEnough(sum); }
};

class DistanceInputState final : public NumberState {
public:
    // The length limit is passed as 0 and Checked is not overridden, so no sum of distances is
    // refused for its length.
    explicit DistanceInputState(ValueArgs& args) : NumberState(args, StateId::TypeDistance, 0, Hint::Yes) {}

private:
    Menu Keys() override {
        // Unlike the calculator for reals, which reverts on any key its menu lacks, this one
        // reverts only on those that FnKeyConv recognises.
        return NumberState::Keys().Otherwise([this](Key key) {
            if (FnKeyConv(key)) Revert();
        });
    }
    std::span<const double> Presets() const override { return CurrentVars().lists.distances.Used(); }
    std::string Caption(double preset) const override { return cvdisst(preset, CurrentVars().units.distance); }
};

class ScaledDistanceState final : public Command {
public:
    explicit ScaledDistanceState(TextSizeArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        // The record holds the size in the drawing, while the user may type it as on paper. At a
        // factor of 48, a stored 12 is offered as 0.25, and a typed 0.5 is stored as 24. The
        // callback keeps the same factor, so accepting the offer does not change the size.
        const double scale = args_.typed == TypedSize::OnPaper ? ScaleByDrawingScale(CurrentDrawing(), 1) : 1;
        return AskDistance(args_.prompt, args_.size / scale, [this, scale](double size) {
            args_.size = size * scale;
            return Next::Return();
        });
    }

    TextSizeArgs& args_;
};

}  // namespace

// Each state is registered with the record type its constructor takes; the two calculators for
// integers and reals share NumberArgs.
void RegisterNumberStates() {
    RegisterState<GetIntKeysState, NumberArgs>(StateId::GetInteger);
    RegisterState<GetRealState, NumberArgs>(StateId::GetReal);
    RegisterState<DistanceInputState, ValueArgs>(StateId::GetDistance);
    RegisterState<ScaledDistanceState, TextSizeArgs>(StateId::GetTextSize);
}

}  // namespace zk
