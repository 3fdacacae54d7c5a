#pragma once
// The project's web pages, opened from the window, the About box and the internal-error box.
inline constexpr const char* HomePage = "https://github.com/halvenor/halvenor";
inline constexpr const char* IssuesPage = "https://github.com/halvenor/halvenor/issues";
