"""A private X server and one scripted pass through the quiz window, driven with xdotool."""
import ctypes
import os
import shutil
import signal
import subprocess

# Coordinates of the controls in the window's own pixels: the form places every widget at a
# fixed position, and a scaled desktop only multiplies them.
WINDOW_WIDTH = 675
NEXT = (525, 341)
BACK = (425, 341)
FINISH = (625, 341)
CLOSE = (345, 91)
ANSWER_ROWS = (1, 4, 2, 4, 3, 1, 3, 1, 4, 2)

SKIPPED = 77
_PR_SET_PDEATHSIG = 1


def end_with_this_process():
    """Runs in each child before it starts: a test killed on its timeout takes its X server and program along."""
    ctypes.CDLL(None).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def option(row):
    return (18, 140 + 40 * (row - 1))


def missing_tools(*extra):
    return [tool for tool in ('Xvfb', 'xdotool') + extra if shutil.which(tool) is None]


class PrivateXServer:
    """An Xvfb on the first free display, so parallel tests never share a screen."""

    def __enter__(self):
        reader, writer = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(writer), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
            pass_fds=(writer,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=end_with_this_process)
        os.close(writer)
        with os.fdopen(reader) as announced:
            number = announced.readline().strip()
        if not number:
            self.process.kill()
            self.process.wait()
            raise RuntimeError('Xvfb did not announce a display')
        self.display = ':' + number
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def environment(self):
        environment = dict(os.environ)
        environment.pop('WAYLAND_DISPLAY', None)
        environment['DISPLAY'] = self.display
        environment['QT_QPA_PLATFORM'] = 'xcb'
        return environment


def xdotool(display, *arguments, timeout):
    environment = {'DISPLAY': display, 'PATH': os.environ.get('PATH', '/usr/bin:/bin')}
    return subprocess.run(('xdotool',) + arguments, env=environment, check=True, timeout=timeout,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE).stdout.decode().split()


def window_scale(display, window):
    lines = xdotool(display, 'getwindowgeometry', '--shell', window, timeout=60)
    return int(next(line for line in lines if line.startswith('WIDTH=')).split('=')[1]) / WINDOW_WIDTH


def click_all(display, window, points, scale, timeout):
    chain = []
    for point in points:
        x, y = (round(coordinate * scale) for coordinate in point)
        chain += ['mousemove', '--window', window, str(x), str(y), 'mousedown', '1', 'mouseup', '1']
    xdotool(display, *chain, timeout=timeout)


def session_clicks():
    clicks = []
    for page, row in enumerate(ANSWER_ROWS):
        clicks.append(option(row))
        if page == 1:
            clicks += [BACK, NEXT]
        clicks.append(NEXT if page < len(ANSWER_ROWS) - 1 else FINISH)
    return clicks + [CLOSE]


def click_through(command, server, environment, startup_timeout, exit_timeout):
    """Starts command, answers every question, finishes, closes and returns the exit status.

    The X server queues the clicks in order and the toolkit handles them in order, so each
    click meets the page that the clicks before it left, however slowly the program runs."""
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, preexec_fn=end_with_this_process)
    try:
        windows = xdotool(server.display, 'search', '--sync', '--onlyvisible', '--pid', str(process.pid),
                          timeout=startup_timeout)
        scale = window_scale(server.display, windows[0])
        click_all(server.display, windows[0], session_clicks(), scale, exit_timeout)
        return process.wait(timeout=exit_timeout)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
