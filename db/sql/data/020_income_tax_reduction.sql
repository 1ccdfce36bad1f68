-- Reduction of the income tax withheld from January 2026 (Lei 15.270/2025): the tax is cancelled up to
-- 5,000.00 of monthly taxable income and falls by 978.62 - 0.133145 x income up to 7,350.00. The row a
-- new database is born with leaves no line in the audit trail; the user's changes to it do.
ALTER TRIGGER aud_irr INACTIVE;
INSERT INTO irr (irrmac, irrisn, irrlim, irrcon, irrfat) VALUES ('2026-01-01', 5000, 7350, 978.62, 0.133145);
ALTER TRIGGER aud_irr ACTIVE;
