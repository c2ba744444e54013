// Cuts a typed expression into tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/units/expression.h"

namespace zk {

// In the order of the name list in the message files.
enum class ExprToken {
    Number = 1,
    Unknown,
    End,
    Separator,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Open,
    Close,
    Absolute,
    Arctangent,
    Sine,
    Cosine,
    Tangent,
    NaturalLog,
    Exponential,
    Square,
    SquareRoot,
    PiConstant,
    Variable,
    Assign,
    IntegerPart,
    FractionalPart,
    DecimalLog,
    ReferenceX,
    ReferenceY,
    ReferenceZ,
    ZBase,
    ZHeight,
    SpareA,
    SpareB,
    OpenBracket,
    CloseBracket,
};

inline constexpr int ExprVariableCount = 20;

struct ExprLexeme {
    ExprToken token = ExprToken::Unknown;
    ExprValue value;                 // of a number
    int variable = 0;                // below ExprVariableCount
    std::optional<ExprError> error;  // why a number has no value
};

class ExprScanner {
public:
    // The context must outlive the scanner.
    ExprScanner(std::string_view text, const ExprContext& context);

    ExprLexeme ExprNextToken();
    std::size_t Position() const { return position_; }

private:
    char Peek() const;  // 0 at the end
    bool Take(char wanted);
    std::string_view TakeWhile(std::string_view characters);

    ExprLexeme ReadName();
    ExprToken ExprLookupName(std::string_view name) const;
    ExprToken ReadSymbol();
    ExprLexeme ExprReadNumber();
    ExprLexeme ExprReadBracketDistance();
    int ReadExponent();
    double ReadInchesAfterFeet();
    ExprLexeme Length(double units) const;

    std::string text_;  // in upper case
    const ExprContext& context_;
    std::string names_;
    std::string marks_;
    std::size_t position_ = 0;
    int openBrackets_ = 0;
};

}  // namespace zk
