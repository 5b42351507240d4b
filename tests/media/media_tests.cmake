# Media made for the media tests alone (the demo provider serves the ordinary streams): a picture with
# non-square pixels, 480x360 stored, 640x360 shown.
find_program(FFMPEG ffmpeg REQUIRED)
set(test_media_dir ${CMAKE_BINARY_DIR}/test-media)
add_custom_command(OUTPUT ${test_media_dir}/anamorphic.ts
    COMMAND ${CMAKE_COMMAND} -E make_directory ${test_media_dir}
    COMMAND ${FFMPEG} -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=480x360:rate=25 -t 10
            -vf setsar=4/3 -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 25 -f mpegts
            ${test_media_dir}/anamorphic.ts
    COMMENT "Generating the anamorphic test clip" VERBATIM)
add_custom_target(tuvora-test-media DEPENDS ${test_media_dir}/anamorphic.ts)
if(TARGET tst_vlc_player)
    add_dependencies(tst_vlc_player tuvora-test-media)
endif()

# The dispose test once more, with the media engine built under AddressSanitizer: a libVLC callback that
# reaches a released player or picture buffer fails it. (valgrind cannot run libavcodec here: its
# libhwy dependency executes instructions valgrind does not know.)
if(TARGET tst_vlc_dispose AND NOT TUVORA_SANITIZE)
    get_target_property(media_sources tuvora_media SOURCES)
    tuvora_add_test(NAME tst_vlc_dispose_asan SOURCES media/tst_vlc_dispose.cpp ${media_sources}
        LIBS tuvora_test_support Qt6::Quick PkgConfig::LIBVLC LABELS media slow TIMEOUT 300)
    target_include_directories(tst_vlc_dispose_asan PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(tst_vlc_dispose_asan PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(tst_vlc_dispose_asan PRIVATE -fsanitize=address,undefined)
    get_test_property(tst_vlc_dispose_asan ENVIRONMENT environment)
    set_tests_properties(tst_vlc_dispose_asan PROPERTIES ENVIRONMENT
        "${environment};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()
