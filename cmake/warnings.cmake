# One place for the warnings of the whole tree. They stop the build only with KORVALEN_WERROR, as
# ./test.sh builds: a newer or older compiler's warning must not stop a plain build.
function(korvalen_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wimplicit-fallthrough -Wformat=2
        $<$<BOOL:${KORVALEN_WERROR}>:-Werror>)
endfunction()
