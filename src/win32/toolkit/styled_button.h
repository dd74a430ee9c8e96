#pragma once
// The styled push button: a caption in a given font on a given back colour, flat with a raised
// edge, reporting a click as BN_CLICKED. It also tells its parent about the mouse moving over it
// and the right button, which plain buttons keep to themselves:
//   WM_COMMAND, HIWORD(wparam) = kStyledButtonMouseMove / kStyledButtonRightPress.
// Its font follows WM_SETFONT, like any control's.
#include <windows.h>

#include <string>

namespace zevo {

inline constexpr WORD kStyledButtonMouseMove = 0x7F01;
inline constexpr WORD kStyledButtonRightPress = 0x7F02;
// The left button went down on it, and came up again (wherever the pointer is by then): for
// buttons that act while they are held.
inline constexpr WORD kStyledButtonPress = 0x7F03;
inline constexpr WORD kStyledButtonRelease = 0x7F04;
inline constexpr wchar_t kStyledButtonClass[] = L"ZevoStyledButton";

// Registers the class once; false when it cannot be registered.
bool RegisterStyledButtonClass();
// A hidden or visible button (style WS_VISIBLE decides) with the id, colour and font given.
// The font stays owned by the caller and must outlive the button.
HWND CreateStyledButton(HWND parent, int id, const std::wstring& caption, RECT pixels,
                        COLORREF back, HFONT font, bool visible);
void SetStyledButtonColour(HWND button, COLORREF back);
// The button's face: the back colour with a raised edge (sunken and the caption one pixel down
// and right while pressed). Also drawn by windows that draw such buttons themselves.
void PaintStyledButtonFace(HDC dc, RECT rc, COLORREF back, HFONT font, const wchar_t* text,
                           bool pressed, bool enabled);

}  // namespace zevo
