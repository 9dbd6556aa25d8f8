/*
 * Lower-cases the text, then drives a push parser: the tokenizer yields one token at a time, the
 * root node passes it down its tree, and the records are exported once the last token is in.
 */
#include "client/apps/proxy_rules.h"

#include "client/apps/rules_statements.h"
#include "client/apps/rules_text.h"

#include <stdexcept>

namespace corvane {

namespace kv_list {

std::shared_ptr<ProxyRules> parse(std::u16string_view text, std::shared_ptr<Datacenters> datacenters) {
    ParseContext context;
    context.datacenters = std::move(datacenters);

    // The language is case-insensitive: everything is read lower-cased.
    const std::u16string lowered = rules_text::lower_case(text);
    Root root(&context);
    RulesTokenizer tokenizer(lowered);
    Token token;
    while (tokenizer.next(token)) {
        const ParseResult result = root.parse(token.kind, token.text);
        // kRejected has its handled flag set, so testing that flag alone would let a bad token
        // pass.
        if (!result.handled || !result.accepted) {
            throw std::invalid_argument("Cannot parse token: " + rules_text::excerpt(token.text));
        }
    }
    return root.export_rules();
}

}  // namespace kv_list

}  // namespace corvane
