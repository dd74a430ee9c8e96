"""Fixtures of the end-to-end suite: every test gets its own headless Wine desktop (see
zevo_e2e.py), and every test leaves a screenshot under build/e2e-screens/<test name>.png."""

import re
import shutil
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent))

from zevo_e2e import SCREENS_DIR, SCRIPTS, WineDesktop, run_to_files  # noqa: E402


@pytest.fixture(scope="session")
def prefix_template():
    """Builds the cached prefix template once, before the first test's clock starts."""
    out = run_to_files([str(SCRIPTS / "prepare-prefix.sh"), "--template"], timeout=300)
    assert out.returncode == 0, out.stderr.decode(errors="replace")
    return Path(out.stdout.decode().strip())


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, f"report_{report.when}", report)


@pytest.fixture
def desktop(request, tmp_path, prefix_template):
    desk = WineDesktop(tmp_path / "e2e")
    try:
        desk.start()
        yield desk
    finally:
        name = re.sub(r"[^\w.-]+", "_", request.node.name)
        if desk.display:
            try:
                desk.screenshot(SCREENS_DIR / f"{name}.png")
            except Exception as error:  # a missing screenshot must not hide the test's result
                print(f"screenshot failed: {error}", file=sys.stderr)
        desk.stop()
        # The prefix copy is large; keep it only when the test failed, for a post-mortem.
        report = getattr(request.node, "report_call", None)
        if report is not None and report.passed:
            shutil.rmtree(desk.prefix, ignore_errors=True)
