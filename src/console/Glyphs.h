#pragma once
// Named code-page-437 characters the screens draw with.

namespace tw::glyph {

// Double lines.
inline constexpr char kDoubleTopLeft = static_cast<char>(201);      // ╔
inline constexpr char kDoubleTopRight = static_cast<char>(187);     // ╗
inline constexpr char kDoubleBottomLeft = static_cast<char>(200);   // ╚
inline constexpr char kDoubleBottomRight = static_cast<char>(188);  // ╝
inline constexpr char kDoubleHorizontal = static_cast<char>(205);   // ═
inline constexpr char kDoubleVertical = static_cast<char>(186);     // ║

// Single lines.
inline constexpr char kSingleHorizontal = static_cast<char>(196);  // ─
inline constexpr char kSingleVertical = static_cast<char>(179);    // │
inline constexpr char kSingleUpRight = static_cast<char>(192);     // └
inline constexpr char kSingleDownLeft = static_cast<char>(191);    // ┐
inline constexpr char kSingleDownRight = static_cast<char>(218);   // ┌
inline constexpr char kSingleUpLeft = static_cast<char>(217);      // ┘
inline constexpr char kSingleTeeDown = static_cast<char>(194);     // ┬
inline constexpr char kSingleTeeUp = static_cast<char>(193);       // ┴

// Single meeting double.
inline constexpr char kDoubleDownSingleRight = static_cast<char>(213);  // ╒
inline constexpr char kDoubleDownSingleLeft = static_cast<char>(184);   // ╕
inline constexpr char kDoubleUpSingleTee = static_cast<char>(207);      // ╧
inline constexpr char kSingleDownDoubleTee = static_cast<char>(210);    // ╥
inline constexpr char kSingleUpDoubleTee = static_cast<char>(208);      // ╨

// Shades and blocks.
inline constexpr char kLightShade = static_cast<char>(176);      // ░
inline constexpr char kMediumShade = static_cast<char>(177);     // ▒
inline constexpr char kDarkShade = static_cast<char>(178);       // ▓
inline constexpr char kFullBlock = static_cast<char>(219);       // █
inline constexpr char kUpperHalfBlock = static_cast<char>(223);  // ▀
inline constexpr char kLowerHalfBlock = static_cast<char>(220);  // ▄
inline constexpr char kRightHalfBlock = static_cast<char>(222);  // ▐
inline constexpr char kSmallSquare = static_cast<char>(254);     // ■

}  // namespace tw::glyph
