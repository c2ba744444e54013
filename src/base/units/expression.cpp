/*
 * Evaluates typed arithmetic in a single pass: each level of the grammar calls the next tighter
 * one and computes its value at once, without building a tree. The parser looks one token ahead,
 * and Accept alone moves it on through the scanner. Numbers travel as return values, while the
 * variables, the angle mark and the first failure are shared by all levels. A parser serves one
 * text: it is built, and Evaluate is called once for a finite number or a failure.
 */
#include "base/units/expression.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/units/expression_scanner.h"
#include "base/units/messages.h"

namespace zk {
namespace {

using enum ExprToken;
using std::numbers::pi;

constexpr std::size_t LongestExpression = 81;  // which also bounds the recursion
// A divisor up to this size counts as zero, and so does the cosine under a tangent.
constexpr double SmallestDivisor = 1e-6;
constexpr double SmallestForLogarithm = 1e-12;

// Syntax leaves the switch and shares the general message with a value outside the enum. Without a
// default, a compiler can still warn of an enumerator that has no case.
Msg MessageFor(ExprError error) {
    switch (error) {
    case ExprError::Syntax: break;
    case ExprError::NoOpening: return msg::ExprNoOpening;
    case ExprError::NoClosing: return msg::ExprNoClosing;
    case ExprError::UndefinedAngle: return msg::ExprUndefinedAngle;
    case ExprError::BadLogarithm: return msg::ExprBadLogarithm;
    case ExprError::NegativeRoot: return msg::ExprNegativeRoot;
    case ExprError::NegativeBase: return msg::ExprNegativeBase;
    case ExprError::NoSeparator: return msg::ExprNoSeparator;
    case ExprError::DivisionByZero: return msg::ExprDivisionByZero;
    case ExprError::SecondsNotAllowed: return msg::ExprSecondsNotAllowed;
    case ExprError::OutOfRange: return msg::ExprOutOfRange;
    case ExprError::BadDistance: return msg::ExprBadDistance;
    }
    return msg::ExprSyntax;
}

// Evaluates by recursive descent. After the first error no token is accepted, so the descent unwinds by itself.
//
//   sum    = term {("+" | "-") term}
//   term   = power {("*" | "/") power}
//   power  = factor {"^" factor}
//   factor = ["+" | "-"] (variable ["=" sum] | number | "(" sum ")" | "[" sum "]" | function)
class TExprParser {
public:
    // Drops the leading "=" or "?", so the text must not be empty, or substr(1) throws. scanner_
    // must stay declared before next_, because members are initialised in that order and next_
    // already reads from it.
    TExprParser(std::string_view text, const ExprContext& context)
        : text_(text), context_(context), scanner_(text.substr(1), context), next_(scanner_.ExprNextToken()) {}

    Result<ExprValue, ExprFailure> Evaluate() {
        const double number = Sum();
        // Catches what is left over after a complete sum, as in "=2 3" or "=2)".
        Expect(End, ExprError::Syntax);
        if (failure_) return *failure_;
        return ExprValue{number, isAngle_};
    }

private:
    // Keeps the first failure, since later ones only follow from it, and returns 0 so that it can
    // stand in for a value. The added 1 makes up for the dropped first character. The "$" lands
    // behind the token being looked at: "=2+*3" becomes "=2+*$3".
    double Fail(ExprError error) {
        if (!failure_) failure_ = {error, std::string(text_).insert(1 + scanner_.Position(), "$")};
        return 0;
    }

    double Finite(double value) { return std::isfinite(value) ? value : Fail(ExprError::OutOfRange); }

    bool Accept(ExprToken token) {
        if (failure_ || next_.token != token) return false;
        next_ = scanner_.ExprNextToken();
        return true;
    }

    void Expect(ExprToken token, ExprError otherwise) {
        if (!Accept(token)) Fail(otherwise);
    }

    double Sum() {
        for (double sum = Term();;) {
            if (Accept(Plus)) {
                sum += Term();
            } else if (Accept(Minus)) {
                sum -= Term();
            } else {
                // Term does not check its own products and quotients, so an overflow there is
                // caught here.
                return Finite(sum);
            }
        }
    }

    double Term() {
        for (double term = Powers();;) {
            if (Accept(Times)) {
                term *= Powers();
            } else if (Accept(Divide)) {
                const double divisor = Powers();
                // Division and multiplication run from left to right, so 12/3*2 is 8.
                term = std::abs(divisor) > SmallestDivisor ? term / divisor : Fail(ExprError::DivisionByZero);
            } else {
                return term;
            }
        }
    }

    double Powers() {
        double base = Factor();
        while (Accept(Power)) {
            const double exponent = Factor();
            // The sign belongs to the factor, so -2^2 arrives here with a base of -2 and fails,
            // whatever the exponent.
            if (base < 0) return Fail(ExprError::NegativeBase);
            // Powers group from the left: 2^3^2 is 8^2 = 64. A base of 0 stays 0 for every
            // exponent, even 0 or a negative one.
            if (base > 0) base = Finite(std::pow(base, exponent));
        }
        return base;
    }

    double Factor() {
        // Takes one sign at most: 2--3 is 5, because Sum takes the first minus, but --3 is a
        // syntax error.
        const double sign = !Accept(Plus) && Accept(Minus) ? -1 : 1;
        // A copy, because Accept overwrites next_ with the following token.
        const ExprLexeme lexeme = next_;
        if (lexeme.error) return Fail(*lexeme.error);

        if (Accept(Variable)) return UseVariable(variables_[lexeme.variable], sign);
        if (Accept(Number)) {
            // One degree mark turns the whole result into an angle, as in =90D/2.
            isAngle_ |= lexeme.value.isAngle;
            return sign * lexeme.value.number;
        }
        if (Accept(Open)) return sign * SumUpTo(Close);
        if (Accept(OpenBracket)) return sign * SumUpTo(CloseBracket);
        return sign * Finite(ExprFunction(lexeme.token));
    }

    // An assignment takes in the whole sum that follows, so =(V1=3)*V1 needs its parentheses to
    // give 9. A variable that has not been assigned is 0. With a sign, =-V1=3 stores -3 and yields
    // 3, the value of -V1.
    double UseVariable(double& variable, double sign) {
        if (!Accept(Assign)) return sign * variable;
        const double sum = Sum();
        variable = sign * sum;
        return sum;
    }

    double SumUpTo(ExprToken closing) {
        const double sum = Sum();
        Expect(closing, ExprError::NoClosing);
        return sum;
    }

    double ExprFunction(ExprToken name) {
        const bool isName = name >= Absolute && name <= SpareB && name != Assign;
        if (!isName || !Accept(name)) return Fail(ExprError::Syntax);
        if (name == PiConstant) return pi;
        // The context holds drawing units, while expressions count in the main unit: 768 units
        // read as 2 in a system of feet.
        if (name >= ReferenceX) return DrawingValue(name) / UnitFactor(context_.unitSystem);

        // Degree marks inside the argument do not mark the result: SIN(30D) is a plain 0.5.
        const Override argumentsAreNotTheResult(isAngle_, false);
        Expect(Open, ExprError::NoOpening);
        return name == Arctangent ? ExprTwoArgAngle() : Apply(name, SumUpTo(Close));
    }

    double DrawingValue(ExprToken name) const {
        switch (name) {
        case ReferenceX: return context_.referencePoint[0];
        case ReferenceY: return context_.referencePoint[1];
        case ReferenceZ: return context_.referencePoint[2];
        case ZBase: return context_.zBase;
        case ZHeight: return context_.zHeight;
        default: return 0;
        }
    }

    double Apply(ExprToken function, double x) {
        switch (function) {
        case Absolute: return std::abs(x);
        case Sine: return std::sin(x);
        case Cosine: return std::cos(x);
        // Rounding keeps the cosine of 90D just off 0, so without this limit the tangent would be
        // a huge but finite number.
        case Tangent: return std::abs(std::cos(x)) > SmallestDivisor ? std::tan(x) : Fail(ExprError::UndefinedAngle);
        case NaturalLog: return x > SmallestForLogarithm ? std::log(x) : Fail(ExprError::BadLogarithm);
        case DecimalLog: return x > SmallestForLogarithm ? std::log10(x) : Fail(ExprError::BadLogarithm);
        case Exponential: return std::exp(x);
        case Square: return x * x;
        case SquareRoot: return x >= 0 ? std::sqrt(x) : Fail(ExprError::NegativeRoot);
        // Cuts towards zero: INT(-2.5) is -2, and FRAC(-2.5) is -0.5.
        case IntegerPart: return std::trunc(x);
        case FractionalPart: return x - std::trunc(x);
        default: return Fail(ExprError::Syntax);
        }
    }

    // Along an axis this is the direction of (x, y); anywhere else it is the angle of the slope.
    double ExprTwoArgAngle() {
        const double y = Sum();
        Expect(Separator, ExprError::NoSeparator);
        const double x = SumUpTo(Close);
        if (x == 0 && y == 0) return Fail(ExprError::UndefinedAngle);
        if (x == 0) return y > 0 ? pi / 2 : 3 * pi / 2;
        if (y == 0) return x > 0 ? 0 : pi;
        // The quotient loses the quadrant: ATAN(-1,-1) gives pi/4, just as ATAN(1,1) does.
        return std::atan(y / x);
    }

    std::string_view text_;
    const ExprContext& context_;
    ExprScanner scanner_;
    ExprLexeme next_;
    std::array<double, ExprVariableCount> variables_{};
    bool isAngle_ = false;
    std::optional<ExprFailure> failure_;
};

}  // namespace

Result<ExprValue, ExprFailure> Str2ParserEval(std::string_view text, const ExprContext& context) {
    // The leading sign counts towards the limit. What lies beyond it is dropped without a message,
    // and is also absent from the marked text.
    auto result = TExprParser(text.substr(0, LongestExpression), context).Evaluate();
    if (!result) wrterri(MessageFor(result.error().error));
    return result;
}

}  // namespace zk
