#include "client/platform/wmi/wql.h"

#include "client/platform/base/wide_text.h"

#include <QString>

#include <cctype>
#include <charconv>

namespace corvane {

namespace {

struct Token {
    enum class Kind { Word, Number, Text, Symbol, End } kind = Kind::End;
    std::string text;
};

bool tokenize(std::string_view input, std::vector<Token>* tokens) {
    std::size_t i = 0;
    while (i < input.size()) {
        const char c = input[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const auto start = i;
            while (i < input.size() && (std::isalnum(static_cast<unsigned char>(input[i])) || input[i] == '_')) {
                ++i;
            }
            tokens->push_back({Token::Kind::Word, std::string(input.substr(start, i - start))});
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && i + 1 < input.size() && std::isdigit(static_cast<unsigned char>(input[i + 1])))) {
            const auto start = i++;
            while (i < input.size() && std::isdigit(static_cast<unsigned char>(input[i]))) {
                ++i;
            }
            tokens->push_back({Token::Kind::Number, std::string(input.substr(start, i - start))});
        } else if (c == '\'' || c == '"') {
            std::string text;
            ++i;
            while (i < input.size() && input[i] != c) {
                if (input[i] == '\\' && i + 1 < input.size()) {
                    ++i;
                }
                text.push_back(input[i++]);
            }
            if (i == input.size()) {
                return false;  // unterminated text
            }
            ++i;
            tokens->push_back({Token::Kind::Text, std::move(text)});
        } else if (c == '<' || c == '>' || c == '!') {
            std::string op(1, c);
            if (i + 1 < input.size() && (input[i + 1] == '=' || (c == '<' && input[i + 1] == '>'))) {
                op.push_back(input[i + 1]);
            }
            if (op == "!") {
                return false;
            }
            i += op.size();
            tokens->push_back({Token::Kind::Symbol, op});
        } else if (c == '=' || c == ',' || c == '(' || c == ')' || c == '*') {
            tokens->push_back({Token::Kind::Symbol, std::string(1, c)});
            ++i;
        } else {
            return false;
        }
    }
    tokens->push_back({Token::Kind::End, {}});
    return true;
}

bool keyword(const Token& token, const char* word) {
    return token.kind == Token::Kind::Word && QString::fromStdString(token.text).compare(word, Qt::CaseInsensitive) == 0;
}

bool reserved(const Token& token) {
    for (const char* word : {"SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IS", "NULL", "TRUE", "FALSE"}) {
        if (keyword(token, word)) {
            return true;
        }
    }
    return false;
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::optional<WqlQuery> query() {
        WqlQuery result;
        if (!accept_keyword("SELECT")) return std::nullopt;
        if (accept_symbol("*")) {
            result.all_columns = true;
        } else {
            do {
                if (!identifier(&result.columns.emplace_back())) return std::nullopt;
            } while (accept_symbol(","));
        }
        if (!accept_keyword("FROM") || !identifier(&result.class_name)) return std::nullopt;
        if (accept_keyword("WHERE")) {
            result.where = expression();
            if (!result.where) return std::nullopt;
        }
        if (peek().kind != Token::Kind::End) return std::nullopt;
        return result;
    }

private:
    const Token& peek() const { return tokens_[position_]; }
    const Token& next() { return tokens_[position_ < tokens_.size() - 1 ? position_++ : position_]; }

    bool accept_keyword(const char* word) {
        if (!keyword(peek(), word)) return false;
        next();
        return true;
    }
    bool accept_symbol(const char* symbol) {
        if (peek().kind != Token::Kind::Symbol || peek().text != symbol) return false;
        next();
        return true;
    }
    bool identifier(std::string* name) {
        if (peek().kind != Token::Kind::Word || reserved(peek())) return false;
        *name = next().text;
        return true;
    }

    std::unique_ptr<WqlCondition> expression() {
        auto left = conjunction();
        while (left && accept_keyword("OR")) {
            left = combine(WqlCondition::Kind::Or, std::move(left), conjunction());
        }
        return left;
    }
    std::unique_ptr<WqlCondition> conjunction() {
        auto left = unary();
        while (left && accept_keyword("AND")) {
            left = combine(WqlCondition::Kind::And, std::move(left), unary());
        }
        return left;
    }
    static std::unique_ptr<WqlCondition> combine(WqlCondition::Kind kind, std::unique_ptr<WqlCondition> left,
                                                 std::unique_ptr<WqlCondition> right) {
        if (!right) return nullptr;
        auto node = std::make_unique<WqlCondition>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }
    std::unique_ptr<WqlCondition> unary() {
        if (accept_keyword("NOT")) {
            auto operand = unary();
            if (!operand) return nullptr;
            auto node = std::make_unique<WqlCondition>();
            node->kind = WqlCondition::Kind::Not;
            node->left = std::move(operand);
            return node;
        }
        if (accept_symbol("(")) {
            auto inner = expression();
            if (!inner || !accept_symbol(")")) return nullptr;
            return inner;
        }
        return comparison();
    }
    std::unique_ptr<WqlCondition> comparison() {
        auto node = std::make_unique<WqlCondition>();
        if (!identifier(&node->property)) return nullptr;
        if (accept_keyword("IS")) {
            node->kind = WqlCondition::Kind::IsNull;
            node->negated = accept_keyword("NOT");
            return accept_keyword("NULL") ? std::move(node) : nullptr;
        }
        const auto& op = peek();
        if (op.kind != Token::Kind::Symbol || op.text == "," || op.text == "(" || op.text == ")" || op.text == "*") {
            return nullptr;
        }
        node->op = next().text;
        if (!literal(&node->literal)) return nullptr;
        if (node->literal.kind == WqlLiteral::Kind::Null) {
            // "= NULL" and "<> NULL" read as IS NULL and IS NOT NULL.
            if (node->op != "=" && node->op != "<>" && node->op != "!=") return nullptr;
            node->kind = WqlCondition::Kind::IsNull;
            node->negated = node->op != "=";
        }
        return node;
    }
    bool literal(WqlLiteral* value) {
        const auto& token = peek();
        if (token.kind == Token::Kind::Number) {
            const auto& text = token.text;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value->integer);
            if (result.ec != std::errc()) return false;
            value->kind = WqlLiteral::Kind::Integer;
        } else if (token.kind == Token::Kind::Text) {
            value->kind = WqlLiteral::Kind::Text;
            value->text = to_wide(token.text);
        } else if (keyword(token, "TRUE") || keyword(token, "FALSE")) {
            value->kind = WqlLiteral::Kind::Boolean;
            value->boolean = keyword(token, "TRUE");
        } else if (keyword(token, "NULL")) {
            value->kind = WqlLiteral::Kind::Null;
        } else {
            return false;
        }
        next();
        return true;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
};

template <typename T>
bool compare(const T& a, const T& b, const std::string& op) {
    if (op == "=") return a == b;
    if (op == "<>" || op == "!=") return !(a == b);
    if (op == "<") return a < b;
    if (op == ">") return b < a;
    if (op == "<=") return !(b < a);
    if (op == ">=") return !(a < b);
    return false;
}

std::optional<std::int64_t> as_integer(const WqlLiteral& literal) {
    switch (literal.kind) {
    case WqlLiteral::Kind::Integer: return literal.integer;
    case WqlLiteral::Kind::Boolean: return literal.boolean ? 1 : 0;
    case WqlLiteral::Kind::Text: {
        const auto text = to_utf8(literal.text);
        std::int64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
        return value;
    }
    default: return std::nullopt;
    }
}

bool compare_value(const WmiValue& value, const WqlCondition& condition) {
    const auto& literal = condition.literal;
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        const auto other = as_integer(literal);
        return other && compare<std::int64_t>(*number, *other, condition.op);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        const auto other = as_integer(literal);
        return other && compare<std::int64_t>(*flag ? 1 : 0, *other != 0 ? 1 : 0, condition.op);
    }
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        std::wstring other;
        if (literal.kind == WqlLiteral::Kind::Text) {
            other = literal.text;
        } else if (literal.kind == WqlLiteral::Kind::Integer) {
            other = std::to_wstring(literal.integer);
        } else {
            return false;
        }
        const int order = QString::fromStdWString(*text).compare(QString::fromStdWString(other), Qt::CaseInsensitive);
        return compare<int>(order, 0, condition.op);
    }
    return false;  // null
}

}  // namespace

std::optional<WqlQuery> parse_wql(std::string_view text) {
    std::vector<Token> tokens;
    if (!tokenize(text, &tokens)) {
        return std::nullopt;
    }
    return Parser(std::move(tokens)).query();
}

bool wql_matches(const WqlCondition& condition, const WmiObject& object) {
    switch (condition.kind) {
    case WqlCondition::Kind::And:
        return wql_matches(*condition.left, object) && wql_matches(*condition.right, object);
    case WqlCondition::Kind::Or:
        return wql_matches(*condition.left, object) || wql_matches(*condition.right, object);
    case WqlCondition::Kind::Not:
        return !wql_matches(*condition.left, object);
    case WqlCondition::Kind::IsNull: {
        const auto* value = object.get(condition.property);
        const bool is_null = value == nullptr || std::holds_alternative<std::monostate>(*value);
        return is_null != condition.negated;
    }
    case WqlCondition::Kind::Compare: {
        const auto* value = object.get(condition.property);
        return value != nullptr && compare_value(*value, condition);
    }
    }
    return false;
}

void wql_properties(const WqlCondition& condition, std::vector<std::string>* names) {
    if (condition.kind == WqlCondition::Kind::Compare || condition.kind == WqlCondition::Kind::IsNull) {
        names->push_back(condition.property);
        return;
    }
    if (condition.left) wql_properties(*condition.left, names);
    if (condition.right) wql_properties(*condition.right, names);
}

}  // namespace corvane
