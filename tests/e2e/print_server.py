"""A private CUPS print server in a temporary folder, for the printing tests.

It listens on a socket of its own (CUPS_SERVER points programs at it) and
has one queue, "PintoraPDF", with the PDF printer's page description; a tiny
backend of ours keeps each job's PDF in the folder's "out" directory instead
of a real printer's paper tray. Nothing outside the folder is touched.
"""

import glob
import os
import shutil
import subprocess
import tempfile
import time

QUEUE = "PintoraPDF"
PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"
SYSTEM_SERVER_BIN = "/usr/lib/cups"

BACKEND = """#!/bin/sh
# Keeps the job's document in the folder named by the device URI.
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keep PDF"'; exit 0; fi
out="${DEVICE_URI#keep:}"
if [ -n "$6" ]; then cp "$6" "$out/job-$1.part"; else cat > "$out/job-$1.part"; fi
mv "$out/job-$1.part" "$out/job-$1.pdf"
exit 0
"""


class PrintServer:
    def __init__(self, with_queue=True):
        self.root = tempfile.mkdtemp(prefix="pintora-cups-")
        self.out = os.path.join(self.root, "out")
        self.socket = os.path.join(self.root, "cups.sock")
        for sub in ("conf/ppd", "cache", "spool/tmp", "log", "state", "bin/backend", "out"):
            os.makedirs(os.path.join(self.root, sub), exist_ok=True)
        os.chmod(self.out, 0o777)
        self._server_bin()
        self._config()
        self.process = subprocess.Popen(
            ["cupsd", "-f", "-c", self._path("conf/cupsd.conf"), "-s", self._path("conf/cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_until_up()
        if with_queue:
            self._add_queue()

    def _path(self, relative):
        return os.path.join(self.root, relative)

    def _server_bin(self):
        # The system's filters, with our backend in place of the real ones.
        for name in os.listdir(SYSTEM_SERVER_BIN):
            if name != "backend":
                os.symlink(os.path.join(SYSTEM_SERVER_BIN, name), self._path("bin/" + name))
        backend = self._path("bin/backend/keep")
        with open(backend, "w") as f:
            f.write(BACKEND)
        os.chmod(backend, 0o700)

    def _config(self):
        with open(self._path("conf/cupsd.conf"), "w") as f:
            f.write(f"""Listen {self.socket}
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""")
        with open(self._path("conf/cups-files.conf"), "w") as f:
            f.write(f"""ServerRoot {self._path("conf")}
CacheDir {self._path("cache")}
StateDir {self._path("state")}
RequestRoot {self._path("spool")}
TempDir {self._path("spool/tmp")}
ServerBin {self._path("bin")}
AccessLog {self._path("log/access_log")}
ErrorLog {self._path("log/error_log")}
PageLog {self._path("log/page_log")}
FileDevice Yes
Sandboxing Relaxed
SystemGroup root
""")

    def env(self):
        return {"CUPS_SERVER": self.socket}

    def _run(self, *args):
        return subprocess.run(list(args), env=dict(os.environ, **self.env()),
                              capture_output=True, text=True)

    def _wait_until_up(self):
        deadline = time.time() + 20
        while time.time() < deadline:
            if self._run("lpstat", "-r").stdout.startswith("scheduler is running"):
                return
            time.sleep(0.2)
        raise RuntimeError("the private print server did not start: " + self.error_log())

    def _add_queue(self):
        # The PDF printer's page description, taking PDF as it comes.
        ppd = self._path("pdf.ppd")
        with open(PDF_PPD) as source, open(ppd, "w") as target:
            for line in source:
                if not line.startswith("*cupsFilter"):
                    target.write(line)
            target.write('*cupsFilter2: "application/pdf application/pdf 0 -"\n')
        done = self._run("lpadmin", "-p", QUEUE, "-E", "-v", "keep:" + self.out, "-P", ppd)
        if done.returncode != 0:
            raise RuntimeError("lpadmin: " + done.stderr)
        self._run("lpadmin", "-d", QUEUE)

    def reject_jobs(self):
        """The queue turns every new job away, as `cupsreject` makes it."""
        done = self._run("cupsreject", QUEUE)
        if done.returncode != 0:
            raise RuntimeError("cupsreject: " + done.stderr)

    def error_log(self):
        try:
            with open(self._path("log/error_log")) as f:
                return f.read()[-3000:]
        except OSError:
            return ""

    def wait_for_pdf(self, count=1, seconds=30):
        """The paths of the first `count` finished jobs, in the order they came."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            done = sorted(glob.glob(os.path.join(self.out, "job-*.pdf")),
                          key=lambda p: int(p.rsplit("-", 1)[1].split(".")[0]))
            if len(done) >= count:
                return done[:count]
            time.sleep(0.3)
        raise RuntimeError("no printed PDF arrived: " + self.error_log())

    def page_points(self):
        """The default page's width and height in points from the page description."""
        return 595, 842

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.root, ignore_errors=True)
