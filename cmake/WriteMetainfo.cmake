# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
# SPDX-License-Identifier: MIT

# cmake -DTEMPLATE=... -DOUTPUT=... -DDEVELOPER_TAG=developer|developer_name [-DSCREENSHOT_BASE_URL=...]
#       [-DHOMEPAGE_URL=...] -P WriteMetainfo.cmake
# Software centres fetch screenshots from the web, so the metainfo lists them only where
# SCREENSHOT_BASE_URL names the address at which the pictures in docs/ are published; it names a
# homepage only where HOMEPAGE_URL gives one. AppStream 1.0 reads the developer from <developer>
# and calls <developer_name> deprecated; the AppStream before it reads <developer_name> alone.
file(READ "${TEMPLATE}" metainfo)
set(QUIZ_HOMEPAGE_URL "${HOMEPAGE_URL}")
if(QUIZ_HOMEPAGE_URL STREQUAL "")
    string(REGEX REPLACE "  <url type=\"homepage\">[^\n]*\n" "" metainfo "${metainfo}")
endif()
string(REGEX REPLACE "/+$" "" QUIZ_SCREENSHOT_BASE_URL "${SCREENSHOT_BASE_URL}")
if(QUIZ_SCREENSHOT_BASE_URL STREQUAL "")
    string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" metainfo "${metainfo}")
endif()
if(DEVELOPER_TAG STREQUAL "developer_name")
    string(REGEX REPLACE "  <developer id=\"[^\"]*\">\n    <name>([^<]*)</name>\n  </developer>\n"
                         "  <developer_name>\\1</developer_name>\n" metainfo "${metainfo}")
elseif(NOT DEVELOPER_TAG STREQUAL "developer")
    message(FATAL_ERROR "DEVELOPER_TAG must be developer or developer_name, not '${DEVELOPER_TAG}'")
endif()
string(CONFIGURE "${metainfo}" metainfo @ONLY)
file(WRITE "${OUTPUT}" "${metainfo}")
