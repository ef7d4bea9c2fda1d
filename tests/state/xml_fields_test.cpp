// Reading fields by the conventions: exact root, every child element, strict integers.
#include "state/xml_fields.h"

#include <gtest/gtest.h>

#include "state/save_document.h"

namespace {

// An expected nullopt means that XmlFields::Int must return an error for that element.
struct IntCase {
  const char* xml;
  std::optional<int> expected;
};

// 2147483647 is the largest 32-bit int and is read; one more must be refused, not wrapped or
// clipped. A number followed by other characters, as in 12a, is refused whole.
TEST(XmlFields, IntegersAreStrictAndMissingTextIsEmpty) {
  const IntCase cases[] = {
      {R"(<r N="42"/>)", 42},
      {R"(<r N="-100000"/>)", -100000},
      {R"(<r N="2147483647"/>)", 2147483647},
      {R"(<r/>)", std::nullopt},
      {R"(<r N=""/>)", std::nullopt},
      {R"(<r N="12a"/>)", std::nullopt},
      {R"(<r N="1.5"/>)", std::nullopt},
      {R"(<r N="2147483648"/>)", std::nullopt},
  };
  for (const IntCase& c : cases) {
    auto document = SaveDocument::ParsePlain(c.xml, "r");
    ASSERT_TRUE(document) << c.xml;
    auto value = XmlFields::Int((*document)->document_element(), "N");
    EXPECT_EQ(value.has_value(), c.expected.has_value()) << c.xml;
    // A mismatch in presence is already reported above; this guard keeps an empty side from being
    // dereferenced.
    if (value && c.expected) {
      EXPECT_EQ(*value, *c.expected) << c.xml;
    }
    if (!value) {
      EXPECT_NE(value.error().message.find("N"), std::string::npos);
    }
    // Unlike Int, Text has no failure for a missing attribute, so callers cannot tell it from an
    // empty one.
    EXPECT_EQ(XmlFields::Text((*document)->document_element(), "MISSING"), "");
  }
}

// The comment and the loose text between the elements are skipped, while document order is kept.
// The root's name is matched by case, and an empty text has no root to match.
TEST(XmlFields, RootByExactNameAndChildrenWhateverTheirNames) {
  auto document = SaveDocument::ParsePlain("<ROOT><a/><!-- note --><b/>text<SET/></ROOT>", "ROOT");
  ASSERT_TRUE(document);
  std::vector<std::string> names;
  for (pugi::xml_node n : XmlFields::Elements((*document)->document_element())) {
    names.push_back(n.name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "SET"}));
  EXPECT_FALSE(SaveDocument::ParsePlain("<root/>", "ROOT"));
  EXPECT_FALSE(SaveDocument::ParsePlain("", "ROOT"));
}

}  // namespace
