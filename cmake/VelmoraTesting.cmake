find_package(Qt6 REQUIRED COMPONENTS Test)

# velmora_scaled_timeout(<variable> <seconds>)
#
# The time limit of a test in this build. Under the sanitizers a test runs several times slower
# (the screenshot tests most of all): it gets a longer limit rather than being left out.
function(velmora_scaled_timeout variable seconds)
    if(VELMORA_SANITIZE)
        math(EXPR seconds "${seconds} * 5")
    endif()
    set(${variable} ${seconds} PARENT_SCOPE)
endfunction()

# velmora_add_test(<name> SOURCES ... LIBS ... [LABEL <label>] [TIMEOUT <seconds>])
#
# One executable per unit. Every test runs without a display and with HOME and the XDG folders
# pointed at a scratch folder of its own inside the build tree, so nothing touches real folders.
function(velmora_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    velmora_scaled_timeout(ARG_TIMEOUT ${ARG_TIMEOUT})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test velmora_options velmora_testsupport ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABEL}"
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_DATA_HOME=${home}/.local/share;XDG_CONFIG_HOME=${home}/.config;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/runtime;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
