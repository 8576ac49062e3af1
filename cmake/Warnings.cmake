# The compiler's warnings for every file of the project, and the one among
# them that stops the build: a result the program must read
# (storage::IoResult and every other [[nodiscard]]) dropped unseen. The check
# of that rule builds its planted files with these same flags
# (tests/test_build.cpp).
set(BOLMERIS_WARNING_FLAGS -Wall -Wextra -Werror=unused-result)
