// Strict reading of the packaged content tables.
#include "state/content_table.h"

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/resources.h"
#include "state/xml_fields.h"

namespace ContentTable {

namespace {

// Element calls this just for a node it has turned down, so elements need no case of their own; a
// null node ends in the default.
const char* NodeKind(pugi::xml_node node) {
  switch (node.type()) {
    case pugi::node_comment:
      return "a comment";
    case pugi::node_pi:
      return "a processing instruction";
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return "text";
    default:
      return "a non-element node";
  }
}

}  // namespace

std::expected<Document, Error> ParseText(std::string_view text, std::string_view rootName) {
  auto document = std::make_unique<pugi::xml_document>();
  // parse_default already drops text made of white space alone, so the indentation between
  // elements leaves no nodes for Element to refuse. An XML declaration or a doctype is dropped as
  // well.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
  // load_buffer parses a private copy, so the returned document may outlive `text`.
  pugi::xml_parse_result parsed =
      document->load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
  if (!parsed) return Fail(fmt::format("not well-formed XML: {}", parsed.description()));
  if (auto root = XmlFields::Root(*document, rootName); !root) return std::unexpected(root.error());
  return document;
}

std::expected<Document, Error> Load(const Resources& resources, std::string_view name,
                                    std::string_view rootName) {
  auto text = resources.Text(name);
  if (!text) return std::unexpected(text.error());
  auto document = ParseText(*text, rootName);
  // ParseText does not know which resource it reads, so the name is put in front of its message
  // here.
  if (!document) return Fail(fmt::format("{}: {}", name, document.error().message));
  return document;
}

std::expected<void, Error> Element(pugi::xml_node node) {
  if (node.type() == pugi::node_element) return {};
  return Fail(fmt::format("{} inside <{}> where only elements belong", NodeKind(node),
                          node.parent().name()));
}

std::expected<std::vector<pugi::xml_node>, Error> Children(pugi::xml_node parent) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child : parent.children()) {
    // The first bad child fails the whole read. A parent without children gives an empty vector,
    // not a failure, which is how an empty block survives ReadBlocks.
    if (auto element = Element(child); !element) return std::unexpected(element.error());
    out.push_back(child);
  }
  return out;
}

std::expected<int, Error> Int(pugi::xml_node node, const char* name) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return Fail(fmt::format("<{}> has no attribute {}", node.name(), name));
  // "+5" goes to ParseInt as "5", while "+-5" and a lone "+" go on unchanged.
  std::string_view text = Trimmed(attribute.value());
  // A leading '+' is allowed, but not in front of another sign.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  std::optional<int> value = ParseInt(text);
  if (!value) {
    return Fail(fmt::format("<{}> attribute {}=\"{}\" is not an integer", node.name(), name,
                            attribute.value()));
  }
  return *value;
}

std::expected<void, Error> Ints(pugi::xml_node node, std::string_view prefix, std::span<int> out) {
  // The span's size decides how many attributes must exist: prefix "A" with three places needs A0,
  // A1 and A2. On a failure the places before the bad one are already overwritten.
  for (size_t i = 0; i < out.size(); ++i) {
    std::string name = fmt::format("{}{}", prefix, i);
    auto value = Int(node, name.c_str());
    if (!value) return std::unexpected(value.error());
    out[i] = *value;
  }
  return {};
}

}  // namespace ContentTable
