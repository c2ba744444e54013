// The services that ask for a point, a number, a key, a text or an answer.
#include <optional>

#include "engine/layers/ask_layer.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "macro/records/macro_records.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"

namespace zk {
namespace {

// 2001, 2039, 2044: a point, or the key that ended the question. The last asks for a point in space, which is
// clicked in the plane of the view or typed as three values.
class PointService final : public MacroService {
public:
    // The form decides what lies on the stack. Plain has the addresses of key and point,
    // WithPrompt has a flag and a prompt number above them, and In3d has one flag above them.
    enum class Form { Plain, WithPrompt, In3d };
    explicit PointService(Form form) : form_(form) {}

private:
    // The pops must keep this order, since the stack gives back last what the macro pushed first.
    // Each form takes exactly its own arguments and leaves one result behind.
    Next Start(MacroCall& call) override {
        if (form_ == Form::In3d) {
            call.Bool();  // the input byte of the point in space, which takes its style from the drawing here
            const MacroAddr key = call.Var();
            const MacroAddr point = call.Var();
            // The LabelsKept in the capture is made while the arguments of AskFor are evaluated,
            // so it saves the labels before the question can change them. The two flat forms save
            // none.
            return AskFor<TGetPoint3Args>(
                StateId::GetPoint3d, TGetPoint3Args{},
                [key, point, labels = std::make_shared<LabelsKept>()](MacroCall& c, TGetPoint3Args& answer) {
                    labels->Restore();
                    Answer(c, key, point, answer.key, answer.point);
                    return true;
                },
                [key](MacroCall& c) { Cancel(c, key); });
        }
        TGetPointArgs args;
        if (form_ == Form::WithPrompt) {
            args.returnAfterGlobalKey = call.Bool();
            const int prompt = call.Int();
            // Shown before the question is put, because the arguments of the question carry no
            // prompt.
            PromptText(Msg{prompt, {}}).Show();
        }
        const MacroAddr key = call.Var();
        const MacroAddr point = call.Var();
        return AskFor<TGetPointArgs>(
            StateId::GetPoint, args,
            [key, point](MacroCall& c, TGetPointArgs& answer) {
                Answer(c, key, point, answer.key, answer.point);
                return true;
            },
            [key](MacroCall& c) { Cancel(c, key); });
    }

    // All three forms end here once the question returns. The key variable gets 0 when a point was
    // given, and the point variable is written in either case, so after a key it holds whatever
    // point came back with the answer.
    static void Answer(MacroCall& c, MacroAddr key, MacroAddr point, std::optional<Key> pressed, Point at) {
        c.PushAnswer(pressed.has_value());
        c.PutKey(key, pressed);
        MacroPutPnt(c.Memory(), point, at);
    }

    // Pushes one result just as Answer does, but leaves the point variable at its old value, as
    // there is no point to store.
    static void Cancel(MacroCall& c, MacroAddr key) {
        c.PushAnswer(true);
        c.PutKey(key, MacroCall::Cancelled);
    }

    Form form_;
};

// 2002 and 2010: a whole or real number, offered from its variable.
class NumberService final : public MacroService {
public:
    explicit NumberService(bool whole) : whole_(whole) {}

private:
    // The one argument is the address of the number, which is both offered from there and returned
    // there. Nothing is pushed, so no fallback is passed either: where the state is missing, the
    // variable keeps its value.
    Next Start(MacroCall& call) override {
        const MacroAddr var = call.Var();
        NumberArgs args;
        // Both arms become double, so a whole number travels as a real and is cast back when it is
        // stored.
        args.value = whole_ ? call.GetInt(var) : call.GetReal(var);
        // Six characters are enough for any 16-bit whole number, the longest being like -32768.
        args.maxLength = whole_ ? 6 : RealLength;
        // Saved before the question is put. The pointer is shared, so copies of the callback all
        // refer to the same saved labels.
        auto labels = std::make_shared<LabelsKept>();
        return AskFor<NumberArgs>(whole_ ? StateId::GetInteger : StateId::GetReal, args,
                                  [var, labels, whole = whole_](MacroCall& c, NumberArgs& answer) {
                                      if (whole) {
                                          // The cast drops a fraction, so 12.7 would be stored as
                                          // 12, and PutInt then narrows the value to 16 bits.
                                          c.PutInt(var, static_cast<int>(answer.value));
                                      } else {
                                          c.PutReal(var, answer.value);
                                      }
                                      labels->Restore();
                                      return true;
                                  });
    }

    bool whole_;
};

// 2003: a distance.
class DistanceService final : public MacroService {
    // Reads and writes one variable and pushes nothing, as the number service does, but sets no
    // length and leaves that to the defaults of the arguments.
    Next Start(MacroCall& call) override {
        const MacroAddr var = call.Var();
        ValueArgs args;
        args.value = call.GetReal(var);
        auto labels = std::make_shared<LabelsKept>();
        return AskFor<ValueArgs>(StateId::GetDistance, args, [var, labels](MacroCall& c, ValueArgs& answer) {
            c.PutReal(var, answer.value);
            labels->Restore();
            return true;
        });
    }
};

// 2004: an angle.
class AngleService final : public MacroService {
    // The angle goes to the question and comes back as the variable holds it; no unit is converted
    // on the way.
    Next Start(MacroCall& call) override {
        const MacroAddr var = call.Var();
        AngleArgs args;
        args.value = call.GetReal(var);
        auto labels = std::make_shared<LabelsKept>();
        return AskFor<AngleArgs>(StateId::GetAngle, args, [var, labels](MacroCall& c, AngleArgs& answer) {
            c.PutReal(var, answer.value);
            labels->Restore();
            return true;
        });
    }
};

// 2005: a colour.
class ColourService final : public MacroService {
    // Follows the same course as distance and angle, but the variable is a whole number, so the
    // colour is stored through PutInt in 16 bits.
    Next Start(MacroCall& call) override {
        const MacroAddr var = call.Var();
        ColourArgs args;
        args.colour = call.GetInt(var);
        auto labels = std::make_shared<LabelsKept>();
        return AskFor<ColourArgs>(StateId::GetColour, args, [var, labels](MacroCall& c, ColourArgs& answer) {
            c.PutInt(var, answer.colour);
            labels->Restore();
            return true;
        });
    }
};

// 2008: a function key, while clicks draw as in every menu.
class KeyService final : public MacroService {
    // Pushes no result: the key variable is the whole answer. That is why the fallback writes a
    // key there, so that the macro does not act on a value left from an earlier question.
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        return AskFor<GetEscArgs>(
            StateId::DrawLinesWalls, GetEscArgs{},
            [key](MacroCall& c, GetEscArgs& answer) {
                c.PutKey(key, answer.key);
                return true;
            },
            [key](MacroCall& c) { c.PutKey(key, MacroCall::Cancelled); });
    }
};

// 2009: any one key.
class CharService final : public MacroService {
    // Has the same contract as the function key service, with one address popped, one key written
    // and nothing pushed; the state that is asked makes the difference.
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        return AskFor<GetCharArgs>(
            StateId::GetChar, GetCharArgs{},
            [key](MacroCall& c, GetCharArgs& answer) {
                c.PutKey(key, answer.key);
                return true;
            },
            [key](MacroCall& c) { c.PutKey(key, MacroCall::Cancelled); });
    }
};

// 2011 and 2045: a layer. The first form asks until a layer is chosen.
class LayerService final : public MacroService {
public:
    explicit LayerService(bool withKey) : withKey_(withKey) {}

private:
    // Without a key, one address is popped and nothing is pushed. With a key, two more addresses
    // are popped and one result is pushed, so the fallback has to know the form too.
    Next Start(MacroCall& call) override {
        const MacroAddr layer = call.Var();
        std::optional<MacroAddr> key;
        if (withKey_) {
            key = call.Var();
            // The third argument is the address of the mode, not the mode itself. The value is
            // clamped before the cast, so -1 becomes 0 and 7 becomes 2.
            place_.mode = static_cast<LayerMenuPlace::Mode>(std::clamp(call.GetInt(call.Var()), 0, 2));
        }
        TLayerPickArgs args{.place = &place_};
        return AskFor<TLayerPickArgs>(
            StateId::GetLayer, args,
            [layer, key](MacroCall& c, TLayerPickArgs& answer) {
                if (!key) {
                    // False makes AskFor put the question again, so a key alone does not end this
                    // form. Nothing has been pushed or written by then, so repeating leaves the
                    // stack as it was.
                    if (!answer.layer) return false;
                    c.PutEntAddr(layer, answer.layer);
                    return true;
                }
                c.PushAnswer(answer.key.has_value());
                // When the question ends without a layer, the variable keeps its old one instead
                // of receiving an empty address.
                if (answer.layer) c.PutEntAddr(layer, answer.layer);
                c.PutKey(*key, answer.key);
                return true;
            },
            [key](MacroCall& c) {
                if (key) {
                    c.PushAnswer(true);
                    c.PutKey(*key, MacroCall::Cancelled);
                }
            });
    }

    // The arguments hold a pointer to this member, also in the copy that AskFor keeps for asking
    // again. It therefore has to outlive Start, which a local variable would not.
    LayerMenuPlace place_;
    bool withKey_;
};

// 2012: a text, offered from its variable; asked until it is ended with Enter.
class StringService final : public MacroService {
    // Takes a prompt number and an address, with no bounds to drop, unlike the string form of
    // TypedService.
    Next Start(MacroCall& call) override {
        const int prompt = call.Int();
        const MacroAddr var = call.Var();
        StringArgs args{.text = call.GetStr(var), .maxLength = static_cast<int>(MacroCall::StringLength)};
        // Shown once, before the first asking; a repeat goes through AskFor and does not pass here
        // again.
        PromptText(Msg{prompt, {}}).Show();
        return AskFor<StringArgs>(StateId::GetString, args, [var](MacroCall& c, StringArgs& answer) {
            // A repeat starts from the arguments first built. If the variable holds ABC and the
            // user types XY but ends with another key, ABC is offered again and XY is lost.
            if (answer.endKey != Key::Enter) return false;
            c.PutStr(var, answer.text);
            return true;
        });
    }
};

// 2013: a key or command carried out on top of the macro.
class QuickCommandService final : public MacroService {
    // The number from the stack becomes the key code as it is, without a range check. Nothing is
    // written or pushed when the command returns; the macro simply goes on.
    Next Start(MacroCall& call) override {
        const QuickCommandArgs args{.code = Key{call.Int()}};
        return AskFor<QuickCommandArgs>(StateId::QuickCommand, args,
                                        [](MacroCall&, QuickCommandArgs&) { return true; });
    }
};

// 2016 to 2020: a value typed over a default; the key that ended the typing comes back with it.
class TypedService final : public MacroService {
public:
    enum class Value { Integer, String, Angle, Distance, Real };
    explicit TypedService(Value value) : value_(value) {}

private:
    // The key address is on top in both layouts. A string has a prompt number, an address and two
    // bounds below it, while the other kinds have just the address of their value.
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        if (value_ == Value::String) {
            const int prompt = call.Int();
            const MacroAddr var = call.Var();
            // Both bounds must come off although they are not used; one left behind would be taken
            // for an argument by a later pop.
            call.Int();  // the bounds of the variable
            call.Int();
            PromptText(Msg{prompt, {}}).Show();
            StringArgs args{.text = call.GetStr(var), .maxLength = static_cast<int>(MacroCall::StringLength)};
            return AskFor<StringArgs>(
                StateId::GetString, args,
                [key, var](MacroCall& c, StringArgs& answer) {
                    // Here Enter counts as the answer and any other key as a key ending. The key
                    // variable gets the code of Enter rather than 0, and the text is stored
                    // whichever key ended it.
                    c.PushAnswer(answer.endKey != Key::Enter);
                    c.PutKey(key, answer.endKey);
                    c.PutStr(var, answer.text);
                    return true;
                },
                [key](MacroCall& c) { Cancel(c, key); });
        }
        const MacroAddr var = call.Var();
        TypedValueArgs args;
        const bool whole = value_ == Value::Integer;
        args.value = whole ? call.GetInt(var) : call.GetReal(var);
        // Angles and distances keep the default length of the arguments.
        if (whole || value_ == Value::Real) {
            args.maxLength = TypedLength;
        }
        return AskFor<TypedValueArgs>(
            StateOf(value_), args,
            [key, var, whole](MacroCall& c, TypedValueArgs& answer) {
                c.PushAnswer(answer.endKey != Key::Enter);
                c.PutKey(key, answer.endKey);
                if (whole) {
                    c.PutInt(var, static_cast<int>(answer.value));
                } else {
                    c.PutReal(var, answer.value);
                }
                return true;
            },
            [key](MacroCall& c) { Cancel(c, key); });
    }

    static StateId StateOf(Value value) {
        switch (value) {
        case Value::Integer: return StateId::TypeInteger;
        case Value::String: return StateId::GetString;
        case Value::Angle: return StateId::TypeAngle;
        case Value::Distance: return StateId::TypeDistance;
        case Value::Real: return StateId::TypeReal;
        }
        return StateId::TypeReal;
    }

    // Pushes one result, as an answer does, and leaves the value variable with the default that it
    // held.
    static void Cancel(MacroCall& c, MacroAddr key) {
        c.PushAnswer(true);
        c.PutKey(key, MacroCall::Cancelled);
    }

    static constexpr int TypedLength = 10;  // characters of an integer or real
    Value value_;
};

// 2022: yes or no, of the kind that the macro names.
class AnswerService final : public MacroService {
    Next Start(MacroCall& call) override {
        const int kind = call.Int();
        // Clamping comes before the cast, so the kind stays within 0 to 3; a macro that passes 9
        // gets kind 3.
        const AnswerArgs args{.kind = static_cast<AnswerKind>(std::clamp(kind, 0, 3))};
        return AskFor<AnswerArgs>(
            StateId::Answer, args,
            [](MacroCall& c, AnswerArgs& answer) {
                // Every answer but Yes pushes false, as the fallback does, so the macro cannot
                // tell No from a question that was not put.
                c.PushBool(answer.answer == Answer::Yes);
                return true;
            },
            [](MacroCall& c) { c.PushBool(false); });
    }
};

}  // namespace

// A class that takes a form or flag is registered with a factory, once for each state it serves;
// the others are registered by type alone.
void RegisterPromptServices() {
    using Form = PointService::Form;
    using Value = TypedService::Value;
    RegisterState(StateId::MacroGetPoint, [](const std::any&) { return std::make_unique<PointService>(Form::Plain); });
    RegisterState(StateId::MacroGetPointInView,
                  [](const std::any&) { return std::make_unique<PointService>(Form::WithPrompt); });
    RegisterState(StateId::MacroGetPoint3d, [](const std::any&) { return std::make_unique<PointService>(Form::In3d); });
    RegisterState(StateId::MacroGetInteger, [](const std::any&) { return std::make_unique<NumberService>(true); });
    RegisterState(StateId::MacroGetReal, [](const std::any&) { return std::make_unique<NumberService>(false); });
    RegisterState<DistanceService>(StateId::MacroGetDistance);
    RegisterState<AngleService>(StateId::MacroGetAngle);
    RegisterState<ColourService>(StateId::MacroGetColour);
    RegisterState<KeyService>(StateId::MacroGetKey);
    RegisterState<CharService>(StateId::MacroGetChar);
    RegisterState(StateId::MacroGetLayer, [](const std::any&) { return std::make_unique<LayerService>(false); });
    RegisterState(StateId::MacroGetLayerOrKey, [](const std::any&) { return std::make_unique<LayerService>(true); });
    RegisterState<StringService>(StateId::MacroGetString);
    RegisterState<QuickCommandService>(StateId::MacroQuickCommand);
    const std::pair<StateId, Value> typed[] = {{StateId::MacroTypeInteger, Value::Integer},
                                               {StateId::MacroTypeString, Value::String},
                                               {StateId::MacroTypeAngle, Value::Angle},
                                               {StateId::MacroTypeDistance, Value::Distance},
                                               {StateId::MacroTypeReal, Value::Real}};
    for (const auto& [id, value] : typed) {
        // The value is captured by copy, because the array and the loop variable are gone by the
        // time a factory is called after registration.
        RegisterState(id, [value](const std::any&) { return std::make_unique<TypedService>(value); });
    }
    RegisterState<AnswerService>(StateId::MacroAnswer);
}

}  // namespace zk
