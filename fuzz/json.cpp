// JSON text as the bridge takes it from Java: parsed into a node, every typed read of every
// value, and printed back; the printed text must parse to the same node.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/formats/JsonNode.h"

namespace {

void ReadAll(const platform::JsonNode& node) {
    (void)node.AsText();
    (void)node.AsBool();
    (void)node.AsNumber();
    (void)node.AsInteger();
    for (const auto& [key, member] : node.Members()) {
        if (node.Member(key) != member) std::abort();
        ReadAll(member);
    }
    for (const platform::JsonNode& element : node.Elements()) ReadAll(element);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Result<platform::JsonNode> node =
        platform::JsonNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!node) return 0;
    ReadAll(*node);
    const platform::Result<platform::JsonNode> again = platform::JsonNode::Parse(node->Print());
    if (!again || *again != *node) std::abort();
    return 0;
}
