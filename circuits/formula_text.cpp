/*
 * Builds the token lists of formulas and sentences and writes them back out as one plain line.
 * Words cuts a marked sentence into text and symbol tokens, the symbols through SymbolToken, and
 * Joined strings finished lists together. PlainText for a list writes each token with the
 * single-token overload and settles the blank between two neighbours from their kinds alone, so
 * tokens carry no spacing except what stands inside their text.
 */
#include "circuits/formula_text.h"

#include "circuits/subscript.h"

namespace circuits {

namespace {

// Names that are one word, not a letter with a subscript.
bool IsWholeName(std::string_view name) {
    // Without this exception SymbolToken would split the name into P with the subscript IV.
    return name == "PIV";
}

bool IsParenthesis(const Token& token) {
    return token.kind == TokenKind::Operator && (token.text == kOpen || token.text == kClose);
}

// Operators stand between blanks; an opening parenthesis takes none after it, a closing one none
// before it.
bool NeedsBlankBetween(const Token& before, const Token& after) {
    // Words keeps the blanks around a brace inside the text itself, so one added here would be
    // doubled.
    if (before.kind == TokenKind::Text || after.kind == TokenKind::Text) {
        return false;
    }
    if (before.kind == TokenKind::Operator && before.text == kOpen) {
        return false;
    }
    if (after.kind == TokenKind::Operator && after.text == kClose) {
        return false;
    }
    // Only ")" directly before "(" still fails here; "2 × (3 + 4)" keeps its blank before the
    // parenthesis.
    return !IsParenthesis(before) || !IsParenthesis(after);
}

}  // namespace

Token SymbolToken(std::string_view name) {
    Token token;
    token.kind = TokenKind::Symbol;
    if (IsWholeName(name) || name.size() < 2) {
        token.text = std::string(name);
    } else {
        // The split counts bytes, so the letter must be a single-byte character.
        token.text = std::string(name.substr(0, 1));
        token.subscript = std::string(name.substr(1));
    }
    return token;
}

Token NumberToken(std::string text, double value, std::string_view unit) {
    Token token;
    token.kind = TokenKind::Number;
    token.text = std::move(text);
    token.unit = std::string(unit);
    token.value = value;
    return token;
}

Token OperatorToken(std::string_view op) {
    Token token;
    token.kind = TokenKind::Operator;
    token.text = std::string(op);
    return token;
}

Tokens Words(std::string_view marked) {
    Tokens tokens;
    while (!marked.empty()) {
        const std::size_t open = marked.find('{');
        // With no "{" left, close becomes npos too, so the one test below also covers an unclosed
        // brace; the rest then stays text, brace included.
        const std::size_t close = open == std::string_view::npos ? open : marked.find('}', open);
        if (close == std::string_view::npos) {
            tokens.push_back(Token{TokenKind::Text, std::string(marked), {}, {}, 0, false});
            break;
        }
        // A symbol at the very start, or right after another, gets no empty text token before it.
        if (open > 0) {
            tokens.push_back(
                Token{TokenKind::Text, std::string(marked.substr(0, open)), {}, {}, 0, false});
        }
        tokens.push_back(SymbolToken(marked.substr(open + 1, close - open - 1)));
        // For "through {R1}" open is 8 and close 11: the name is the 2 characters from 9, and
        // removing 12 ends the loop.
        marked.remove_prefix(close + 1);
    }
    return tokens;
}

Tokens Joined(std::initializer_list<Tokens> pieces) {
    Tokens tokens;
    for (const Tokens& piece : pieces) {
        tokens.insert(tokens.end(), piece.begin(), piece.end());
    }
    return tokens;
}

std::string PlainText(const Token& token) {
    switch (token.kind) {
        case TokenKind::Symbol:
            // Digits set lower as the window's captions write them: "VR₁", "IZ₂".
            return WithSubscript(WithSubscript(token.text + token.subscript, '1'), '2');
        case TokenKind::Number:
            return token.unit.empty() ? token.text : token.text + " " + token.unit;
        case TokenKind::Text:
        case TokenKind::Operator:
            break;
    }
    return token.text;
}

std::string PlainText(const Tokens& tokens) {
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0 && NeedsBlankBetween(tokens[i - 1], tokens[i])) {
            text += ' ';
        }
        text += PlainText(tokens[i]);
    }
    return text;
}

}  // namespace circuits
