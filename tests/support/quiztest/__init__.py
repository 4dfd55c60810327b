# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What the Python tests and scripts share: the quiz's facts and layout, private X servers and the
programs on them, pictures of the screen and their contrast, waits, and start-and-stop contexts.
The tests' CMake files and the scripts put the folder above this one on PYTHONPATH."""
