# The drawing side's tests, built into platform_tests by this folder's CMakeLists.txt.
set(PLATFORM_GDI_TEST_SOURCES
    gdi_blits_test.cpp
    gdi_dib_test.cpp
    gdi_objects_test.cpp
    gdi_picture_test.cpp
    gdi_pixels_test.cpp
    gdi_shapes_test.cpp
    gdi_test_support.cpp
    gdi_text_test.cpp
    host_text_test.cpp
)
