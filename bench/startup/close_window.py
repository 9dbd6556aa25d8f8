#!/usr/bin/env python3
"""Asks the X window with the given id to close, as a window manager does
when the user clicks its close button: a WM_DELETE_WINDOW client message.
The program then runs its own close handling (Corvane: the quit sequence).

usage: close_window.py <window id>   (DISPLAY names the server)
As a module, close_window(window) sends it and returns the monotonic time
at which the message left for the server, so that a caller can time what
follows from that moment rather than from this program's start.
"""
import ctypes
import ctypes.util
import sys
import time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
# A request about a window that is gone fails with BadWindow; Xlib's default
# handler would end this program.
_ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
xlib.XSetErrorHandler(_ignore_errors)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def close_window(window):
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    sent = time.monotonic()
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)
    return sent


_watch_display = None


def window_exists(window):
    """Whether the window is still there (one round trip to the server)."""
    global _watch_display
    if _watch_display is None:
        _watch_display = xlib.XOpenDisplay(None)
    attributes = ctypes.create_string_buffer(256)  # larger than XWindowAttributes
    found = xlib.XGetWindowAttributes(_watch_display, window, attributes) != 0
    xlib.XSync(_watch_display, 1)
    return found


if __name__ == "__main__":
    close_window(int(sys.argv[1], 0))
