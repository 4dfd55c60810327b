# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# CPack's External generator runs this on the files it has staged, as it stages them for the zip:
# it writes the installer's components for them and has wixl build the installer.
#
# Every file has a component of its own, and every folder one that removes the folder on
# uninstall, so that none is left even where no file sits directly in it. Ids and GUIDs are
# derived from the paths, so that every build and every version names a file alike and a major
# upgrade finds it. The product code is derived from the version: a rebuild of one version is the
# same product, which Windows Installer refuses to install a second time instead of beside it.

set(quiz_staged ${CPACK_TEMPORARY_DIRECTORY})

function(quiz_id kind path result)
    string(MD5 hash "${path}")
    set(${result} ${kind}${hash} PARENT_SCOPE)
endfunction()

function(quiz_guid path result)
    string(UUID guid NAMESPACE ${CPACK_QUIZ_UPGRADE_CODE} NAME "${path}" TYPE SHA1 UPPER)
    set(${result} "{${guid}}" PARENT_SCOPE)
endfunction()

# wixl drops letters outside Latin-1 from names without a word, and XML would need others escaped.
function(quiz_check_name path)
    if(NOT path MATCHES "^[A-Za-z0-9 ._+/-]+$")
        message(FATAL_ERROR "the installer cannot hold the name ${path}")
    endif()
endfunction()

function(quiz_component path indent body xml_variable reference_variable)
    quiz_id(c "${path}" component)
    quiz_guid("${path}" guid)
    set(${xml_variable} "${${xml_variable}}${indent}<Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">\n${indent}  ${body}\n${indent}</Component>\n" PARENT_SCOPE)
    set(${reference_variable} "${${reference_variable}}      <ComponentRef Id=\"${component}\"/>\n" PARENT_SCOPE)
endfunction()

# The components of folder, a path under the staged folder ("" for its top), and of all within it,
# as XML and as references to them.
function(quiz_folder_components folder indent xml_result references_result)
    set(xml)
    set(references)
    quiz_id(r "${folder}/" remove)
    quiz_component("${folder}/" "${indent}" "<RemoveFolder Id=\"${remove}\" On=\"uninstall\"/>" xml references)
    file(GLOB entries RELATIVE ${quiz_staged}/${folder} LIST_DIRECTORIES true ${quiz_staged}/${folder}/*)
    list(SORT entries)
    set(subfolders)
    foreach(name IN LISTS entries)
        string(REGEX REPLACE "^/" "" path "${folder}/${name}")
        quiz_check_name("${path}")
        if(IS_DIRECTORY ${quiz_staged}/${path})
            list(APPEND subfolders ${name})
        else()
            quiz_id(f "${path}" file)
            quiz_component("${path}" "${indent}"
                           "<File Id=\"${file}\" Name=\"${name}\" Source=\"$(var.SourceDir)/${path}\" KeyPath=\"yes\"/>"
                           xml references)
        endif()
    endforeach()
    foreach(name IN LISTS subfolders)
        string(REGEX REPLACE "^/" "" path "${folder}/${name}")
        quiz_id(d "${path}" directory)
        quiz_folder_components("${path}" "${indent}  " inner_xml inner_references)
        string(APPEND xml "${indent}<Directory Id=\"${directory}\" Name=\"${name}\">\n${inner_xml}${indent}</Directory>\n")
        string(APPEND references "${inner_references}")
    endforeach()
    set(${xml_result} "${xml}" PARENT_SCOPE)
    set(${references_result} "${references}" PARENT_SCOPE)
endfunction()

quiz_folder_components("" "      " quiz_components quiz_references)
file(WRITE ${CPACK_QUIZ_FILES_WXS} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Fragment>
    <DirectoryRef Id=\"INSTALLDIR\">
${quiz_components}    </DirectoryRef>
  </Fragment>
  <Fragment>
    <ComponentGroup Id=\"QuizFiles\">
${quiz_references}    </ComponentGroup>
  </Fragment>
</Wix>
")

string(UUID quiz_product_code NAMESPACE ${CPACK_QUIZ_UPGRADE_CODE} NAME "product ${CPACK_PACKAGE_VERSION}" TYPE SHA1 UPPER)
set(quiz_installer ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
# wixl finds the files only by paths relative to where it runs, and it reports what it ignores,
# such as an attribute it does not know, only on its error output.
execute_process(COMMAND ${CPACK_QUIZ_WIXL} --arch x64 --output ${quiz_installer}
                        --define Version=${CPACK_PACKAGE_VERSION} --define ProductCode={${quiz_product_code}}
                        --define SourceDir=.
                        ${CPACK_QUIZ_PRODUCT_WXS} ${CPACK_QUIZ_FILES_WXS}
                WORKING_DIRECTORY ${quiz_staged}
                RESULT_VARIABLE quiz_status ERROR_VARIABLE quiz_errors)
if(NOT quiz_status EQUAL 0 OR NOT quiz_errors STREQUAL "")
    message(FATAL_ERROR "wixl could not build the installer as written (status ${quiz_status}):\n${quiz_errors}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${quiz_installer})
