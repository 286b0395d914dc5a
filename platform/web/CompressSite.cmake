# Writes FILE.gz and FILE.br beside each of the site's files that compress, for servers that send
# a file compressed when the browser accepts it. No name or time goes into the .gz, so a build
# gives the same bytes each time.
#   cmake -DSITE=DIR -DGZIP=gzip -DBROTLI=brotli -DFILES="a;b;c" -P CompressSite.cmake
foreach(file ${FILES})
  execute_process(COMMAND ${GZIP} -9 -n -c ${SITE}/${file} OUTPUT_FILE ${SITE}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -c ${SITE}/${file} OUTPUT_FILE ${SITE}/${file}.br COMMAND_ERROR_IS_FATAL ANY)
endforeach()
