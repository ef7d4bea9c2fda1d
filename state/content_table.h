// Reading the game's packaged content tables strictly: every node below the root and below a
// block must be an element (a stray comment or text is an authoring fault and fails the read),
// integers may carry a sign and surrounding spaces, and two-level files keep empty blocks.
#pragma once

#include <array>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"

class Resources;

namespace ContentTable {

using Document = std::unique_ptr<pugi::xml_document>;

template <class Row>
using RowReader = std::function<std::expected<Row, Error>(pugi::xml_node)>;

template <class Row>
using Blocks = std::vector<std::vector<Row>>;

// A record field filled from an attribute: tables of these describe a layout.
template <class Record>
struct IntField {
  const char* attribute;
  int Record::*field;
};
template <class Record>
struct TextField {
  const char* attribute;
  std::string Record::*field;
};

// Parses XML text (comments and processing instructions kept, so they can be refused) and
// checks the root's exact name.
std::expected<Document, Error> ParseText(std::string_view text, std::string_view rootName);

// The packaged text resource `name` parsed by ParseText.
std::expected<Document, Error> Load(const Resources& resources, std::string_view name,
                                    std::string_view rootName);

// The children of `parent` in document order; a failure when one of them is not an element.
std::expected<std::vector<pugi::xml_node>, Error> Children(pugi::xml_node parent);

// Succeeds when `node` is an element; else a failure naming what it is.
std::expected<void, Error> Element(pugi::xml_node node);

// The integer attribute `name`: decimal int32, optional sign, optional spaces around it.
std::expected<int, Error> Int(pugi::xml_node node, const char* name);

// Fills `out` from the integer attributes named prefix + 0, prefix + 1, ...
std::expected<void, Error> Ints(pugi::xml_node node, std::string_view prefix, std::span<int> out);

// Fills the integer fields of `record` from their attributes; fails at the first bad one.
template <class Record, size_t N>
std::expected<void, Error> ReadInts(pugi::xml_node node,
                                    const std::array<IntField<Record>, N>& fields, Record& record) {
  for (const IntField<Record>& f : fields) {
    auto value = Int(node, f.attribute);
    if (!value) return std::unexpected(value.error());
    record.*f.field = *value;
  }
  return {};
}

// Fills the text fields of `record` from their attributes ("" when missing).
template <class Record, size_t N>
void ReadTexts(pugi::xml_node node, const std::array<TextField<Record>, N>& fields,
               Record& record) {
  for (const TextField<Record>& f : fields) record.*f.field = node.attribute(f.attribute).value();
}

// One record per child of `root`, in order.
template <class Row>
std::expected<std::vector<Row>, Error> ReadRows(pugi::xml_node root, const RowReader<Row>& read) {
  auto children = Children(root);
  if (!children) return std::unexpected(children.error());
  std::vector<Row> rows;
  rows.reserve(children->size());
  for (pugi::xml_node child : *children) {
    auto row = read(child);
    if (!row) return std::unexpected(row.error());
    rows.push_back(std::move(*row));
  }
  return rows;
}

// One block per child of `root`, one record per child of a block, appended to `target` block by
// block as they are read: on a failure the blocks read before the failing one stay.
template <class Row>
std::expected<void, Error> ReadBlocks(pugi::xml_node root, const RowReader<Row>& read,
                                      Blocks<Row>& target) {
  for (pugi::xml_node block : root.children()) {
    if (auto element = Element(block); !element) return std::unexpected(element.error());
    auto rows = ReadRows(block, read);
    if (!rows) return std::unexpected(rows.error());
    target.push_back(std::move(*rows));
  }
  return {};
}

// The rows of the one-level resource `name`.
template <class Row>
std::expected<std::vector<Row>, Error> LoadRows(const Resources& resources, std::string_view name,
                                                std::string_view rootName,
                                                const RowReader<Row>& read) {
  auto document = Load(resources, name, rootName);
  if (!document) return std::unexpected(document.error());
  return ReadRows(document.value()->document_element(), read);
}

// The blocks of the two-level resource `name`, appended to `target` as ReadBlocks does.
template <class Row>
std::expected<void, Error> LoadBlocks(const Resources& resources, std::string_view name,
                                      std::string_view rootName, const RowReader<Row>& read,
                                      Blocks<Row>& target) {
  auto document = Load(resources, name, rootName);
  if (!document) return std::unexpected(document.error());
  return ReadBlocks(document.value()->document_element(), read, target);
}

}  // namespace ContentTable
