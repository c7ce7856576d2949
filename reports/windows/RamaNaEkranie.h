// A dialog that sizes itself to its content kept whole on the screen, the window system's frame
// (title bar and edges) included.
#pragma once

class TForm;

// Puts a window whose frame would end below the screen's work area, or whose title bar would
// stand above it, in the middle of the work area, shortened where it is taller than the work
// area with its frame. The frame is the one the window manager gave the shown window, else the frame the
// form expects (TForm::FrameHeight). Answers whether the window's own frame was measured.
bool UmiescZRamaNaEkranie(TForm* okno);

// The height of the frame the window manager gave the shown window; 0 while it has none.
int ZmierzonaRama(TForm* okno);

// Whether the shown and framed window stands whole on the screen's work area, frame included.
bool NaEkranie(TForm* okno);
