"""Prints where a pure-Python package goes under an installation prefix for
this interpreter, relative to the prefix:

    python3 cmake/python_install_dir.py PREFIX

A virtual environment's own site-packages when PREFIX is one; on Debian and
its derivatives lib/python3/dist-packages for /usr and
lib/python3.X/dist-packages for any other prefix (/usr/local in particular);
elsewhere the interpreter's posix_prefix scheme, lib/python3.X/site-packages."""
import os
import sys
import sysconfig

prefix = os.path.abspath(sys.argv[1])
short = "python%d.%d" % sys.version_info[:2]
if os.path.exists(os.path.join(prefix, "pyvenv.cfg")):
    path = os.path.join("lib", short, "site-packages")
elif "deb_system" in sysconfig.get_scheme_names():
    path = os.path.join("lib", "python3" if prefix == "/usr" else short, "dist-packages")
else:
    where = {"base": prefix, "platbase": prefix, "installed_base": prefix,
             "installed_platbase": prefix}
    path = os.path.relpath(sysconfig.get_path("purelib", "posix_prefix", vars=where), prefix)
print(path)
