# The dispose test once more, with the media engine built under AddressSanitizer: a libVLC callback that
# reaches a released player or picture buffer fails it. (valgrind cannot run libavcodec here: its
# libhwy dependency executes instructions valgrind does not know.)
if(TARGET tst_vlc_dispose AND NOT TUVORA_SANITIZE)
    file(GLOB media_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/media/*.cpp ${PROJECT_SOURCE_DIR}/src/media/*.h)
    tuvora_add_test(NAME tst_vlc_dispose_asan SOURCES media/tst_vlc_dispose.cpp ${media_sources}
        LIBS tuvora_test_support Qt6::Quick PkgConfig::LIBVLC LABELS media slow TIMEOUT 300)
    target_include_directories(tst_vlc_dispose_asan PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(tst_vlc_dispose_asan PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(tst_vlc_dispose_asan PRIVATE -fsanitize=address,undefined)
    get_test_property(tst_vlc_dispose_asan ENVIRONMENT environment)
    set_tests_properties(tst_vlc_dispose_asan PROPERTIES ENVIRONMENT
        "${environment};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()
