# One place for the warnings of the whole tree.
function(korvalen_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wimplicit-fallthrough -Wformat=2
        -Werror)
endfunction()
