CREATE TABLE rba (
  rbaemp  INTEGER NOT NULL,
  rbapro  INTEGER NOT NULL,
  rbanom  VARCHAR(30),
  rbadsc  VARCHAR(11)
);
