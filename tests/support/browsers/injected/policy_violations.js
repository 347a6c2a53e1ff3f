// Put into the page before its own scripts: every breach of the page's
// Content-Security-Policy that the browser reports, kept in
// window.policyViolations, which every engine's driver can read.
(() => {
    const violations = [];
    window.policyViolations = violations;
    document.addEventListener('securitypolicyviolation', event =>
        violations.push(`${event.effectiveDirective} refused ${event.blockedURI || 'inline'}`));
})();
