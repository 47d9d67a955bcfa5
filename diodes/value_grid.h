#pragma once
// The rows of the main window's value grid, shared by its design and the layout routines that
// move quantities between rows. A row is named by the top of its edit boxes.

inline constexpr int kRow168 = 168;
inline constexpr int kRow208 = 208;
inline constexpr int kRow248 = 248;
inline constexpr int kRow288 = 288;
inline constexpr int kRow325 = 325;

// The labels of a row stand this much lower than its edit boxes.
inline constexpr int kLabelDrop = 4;
