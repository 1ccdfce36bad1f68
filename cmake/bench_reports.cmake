# Benchmarks of the reports, the start-up and a new database (bench/sheets_*, bench/startup_*): programs
# that print each figure beside its floor measured in the same run. They decide nothing and ctest does not
# run them (README, "Desempenho").
# The bare-painter floor of a report's PDF, shared by the sheets' benchmark and the month's (bench/month).
add_library(remvara_bench_pdf STATIC EXCLUDE_FROM_ALL bench/bare_painter_pdf.cpp bench/bare_painter_pdf.h)
target_link_libraries(remvara_bench_pdf PUBLIC remvara_testsupport)

add_executable(bench_sheets bench/sheets_pdf.cpp bench/sheets_data.cpp bench/sheets_data.h)
target_link_libraries(bench_sheets PRIVATE remvara_bench_pdf)
add_dependencies(bench_sheets remvara_template_db)
set_target_properties(bench_sheets PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(bench_startup bench/startup_window.cpp)
target_link_libraries(bench_startup PRIVATE remvara_app)
target_compile_definitions(bench_startup PRIVATE REMVARA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(bench_startup remvara-dbcreate)
set_target_properties(bench_startup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
