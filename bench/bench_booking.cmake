# One booking save against one bare commit on the ten-year file (see README.md, "Booking save").
add_executable(pelm_bench_booking bench_booking.cpp)
target_link_libraries(pelm_bench_booking PRIVATE pelm_intake)
