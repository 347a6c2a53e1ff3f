// The npm packages the browsers are driven with, from where install_packages.sh
// puts them, the build folder's build/browsers, rather than from beside these
// files: the source tree holds no packages.
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const installed = new URL('../../../build/browsers/', import.meta.url);
const require = createRequire(new URL('package.json', installed));

// Where the installed file of that name is (a package's main file, or a file
// within a package), or an error that says how to install it.
export function installedPath(name) {
    try {
        return require.resolve(name);
    } catch (error) {
        if (error.code !== 'MODULE_NOT_FOUND') throw error;
        throw new Error(`${name} is not installed in ${installed.pathname}: tests/support/browsers/install_packages.sh ` +
                        'installs it (scripts/test web runs it)');
    }
}

// The package of that name, as a CommonJS module.
export function installedPackage(name) {
    return require(installedPath(name));
}

// The package or file of that name, as an ES module, for the packages that
// are only that.
export function installedModule(name) {
    return import(pathToFileURL(installedPath(name)).href);
}
