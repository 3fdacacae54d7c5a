#pragma once
// The licence texts the About box shows: a short notice in Japanese and in English, and the full
// GNU General Public License, version 3, compiled into the program so that it can be shown
// wherever the program runs from.

namespace about_text {

inline constexpr const char* LicenceSpdx = "GPL-3.0-or-later";
inline constexpr const char* CopyrightLine = "Copyright © 2026 Halvenor maintainers";

inline constexpr const char* LicenceNoticeJa =
    "Halvenor はフリーソフトウェアです。フリーソフトウェア財団が公表した GNU 一般公衆利用許諾書"
    "（バージョン 3、またはそれ以降の任意のバージョン）の条件のもとで、再頒布や改変ができます。\n"
    "このプログラムは役に立つことを願って頒布されますが、無保証です。商品性や特定の目的への"
    "適合性についての暗黙の保証もありません。詳しくは GNU 一般公衆利用許諾書をご覧ください。";

inline constexpr const char* LicenceNoticeEn =
    "Halvenor is free software: you can redistribute it and/or modify it under the terms of the "
    "GNU General Public License as published by the Free Software Foundation, either version 3 "
    "of the License, or (at your option) any later version.\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
    "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
    "See the GNU General Public License for more details.";

// Qt resource path of the full licence text (UTF-8 plain text).
inline constexpr const char* LicenceTextResource = ":/halvenor/LICENSE";

} // namespace about_text
