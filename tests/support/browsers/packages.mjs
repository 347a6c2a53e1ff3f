// The npm packages the browsers are driven with, from where install_packages.sh
// puts them, the build folder's build/browsers, rather than from beside these
// files: the source tree holds no packages.
import { createRequire } from 'node:module';

const installed = new URL('../../../build/browsers/', import.meta.url);
const require = createRequire(new URL('package.json', installed));

// The package of that name, or an error that says how to install it.
export function installedPackage(name) {
    try {
        return require(name);
    } catch (error) {
        if (error.code !== 'MODULE_NOT_FOUND') throw error;
        throw new Error(`${name} is not installed in ${installed.pathname}: tests/support/browsers/install_packages.sh ` +
                        'installs it (scripts/test web runs it)');
    }
}
