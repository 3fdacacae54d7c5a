#pragma once
// The encodings a batch input may come in: UTF-8 (with or without a byte order mark) and
// Shift_JIS as Japanese spreadsheet programs save it (CP932). CP932 is decoded by the C library's
// iconv.
#include "fallible/result.h"

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace batch {

enum class Encoding { Utf8, Cp932 };

// "UTF-8", "CP932".
const char* encodingName(Encoding encoding);

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The encoding named on the command line ("utf-8", "cp932"; case and the hyphen do not matter,
// "shift_jis" and "sjis" name CP932), or nothing for an unknown name.
std::optional<Encoding> encodingNamed(std::string_view name);

// The encoding of an input whose first bytes are `start`, by the evidence in them: UTF-8 when they
// have a byte order mark or are valid UTF-8, and also when they hold valid multi-byte UTF-8 and
// fewer bytes that do not decode as UTF-8 than as CP932 (a stray Latin-1 byte in a UTF-8 file);
// CP932 otherwise. `complete` says whether `start` is the whole input; if not, a character cut at
// its end does not count against either.
Encoding detectEncoding(std::string_view start, bool complete);

bool isValidUtf8(std::string_view text);

// Whether an input starting with `start` is in UTF-16, which the batch does not read: a UTF-16
// byte order mark, or a first character of ASCII written in two bytes, one of them zero.
bool looksLikeUtf16(std::string_view start);
inline constexpr std::string_view Utf16Refusal =
    "文字コードUTF-16のファイルは読めません。UTF-8 か CP932 (Shift_JIS) で保存してください";

// A UTF-8 text written in `encoding`, for adding to an input that is in it. Fails when the text
// holds a character the encoding does not have ("文字コードCP932で書けない文字があります").
fallible::Result<std::string> encodeAs(Encoding encoding, std::string_view utf8);

// Turns fields of one encoding into UTF-8 in place.
class FieldDecoder {
  public:
    explicit FieldDecoder(Encoding encoding);
    ~FieldDecoder();
    FieldDecoder(const FieldDecoder&) = delete;
    FieldDecoder& operator=(const FieldDecoder&) = delete;

    // Fails, leaving the text as it was, when it is not valid in the encoding; the message says
    // so in Japanese ("文字コードUTF-8として読めません").
    fallible::Result<void> decode(std::string& text);

  private:
    fallible::Result<void> undecodable() const;

    Encoding encoding_;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
    std::string scratch_;
};

} // namespace batch
