# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a window manager's close control sends to a window: the WM_DELETE_WINDOW request."""

from Xlib import X
from Xlib.protocol import event


def ask_to_close(display, window):
    """Sends WM_DELETE_WINDOW to an Xlib window of display, as a close control would."""
    message = event.ClientMessage(window=window, client_type=display.intern_atom("WM_PROTOCOLS"),
                                  data=(32, [display.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    display.flush()
