# What the program does on disk, read from strace's trace of it: the calls to
# trace, and every call in a trace that created, changed or removed something
# or started another program. Sourced, not run, after x_session.sh; the
# scripts set program to the program traced.

traced_calls='open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,ftruncate,chmod,fchmod,fchmodat,chown,fchown,lchown,fchownat,utime,utimes,utimensat,futimesat,bind,execve,memfd_create,shmget'

# Prints every call in the trace that created, changed or removed something on disk.
writes_in() {
    cat "$1".* | grep -E \
        -e '^(open|openat|openat2|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND).*= [0-9]+' \
        -e '^(mkdir|mkdirat|mknod|mknodat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|ftruncate|chmod|fchmod|fchmodat|chown|fchown|lchown|fchownat|utime|utimes|utimensat|futimesat)\(.*= 0' \
        -e '^bind\(.*sun_path="' |
        grep -v -E '^open(at)?\((AT_FDCWD, )?"/dev/null"' || true
}

# Every start of another program in the trace.
programs_started_in() {
    cat "$1".* | grep -E '^execve\(' | grep -v -F "\"$program\"" || true
}

