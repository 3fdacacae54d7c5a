#pragma once
// Texts compared in GoogleTest assertions so that a mismatch shows the text itself and its code
// points, "μSV" (U+03BC U+0053 U+0056), where GoogleTest alone prints the escaped UTF-8 bytes:
//
//     EXPECT_EQ(utf8(generalText(value)), utf8("∞"));
//
// A text that is absent (an empty optional) prints as such and equals only another absent one.
// Bytes that are not UTF-8 print as \xNN in the text and <NN> among the code points.
#include <concepts>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace texttest {

class Utf8Text {
  public:
    explicit Utf8Text(std::optional<std::string> text) : text_(std::move(text)) {}

    friend bool operator==(const Utf8Text&, const Utf8Text&) = default;
    friend void PrintTo(const Utf8Text& text, std::ostream* out);

  private:
    std::optional<std::string> text_;
};

template <typename Text>
requires std::convertible_to<const Text&, std::string_view> Utf8Text utf8(const Text& text) {
    return Utf8Text(std::string(std::string_view(text)));
}
inline Utf8Text utf8(const std::optional<std::string>& text) {
    return Utf8Text(text);
}
// A list of texts, each printed as above.
inline std::vector<Utf8Text> utf8(const std::vector<std::string>& texts) {
    return std::vector<Utf8Text>(texts.begin(), texts.end());
}

} // namespace texttest
