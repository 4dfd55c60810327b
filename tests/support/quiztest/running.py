# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a test brings up for its run and takes down after it, however the run ends."""


class Running:
    """A context whose _start brings something up and whose _stop takes down whatever of it is
    up, also when _start failed half way."""

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc_info):
        self._stop()
        return False
