# The version of the sources: the project's version, with "+dirty" when the git tree they come
# from has changes that are not committed (new files not ignored included), so that neither a
# program nor a package built from them passes for the release. Sources outside git are taken
# as they are.
function(korvalen_tree_version source_dir release out)
    set(version ${release})
    if(EXISTS ${source_dir}/.git)
        execute_process(COMMAND git status --porcelain
            WORKING_DIRECTORY ${source_dir}
            OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed AND NOT changes STREQUAL "")
            set(version "${release}+dirty")
        endif()
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()
