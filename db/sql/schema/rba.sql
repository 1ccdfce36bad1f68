-- The pay items an establishment chose for the calculated pay composition, each with the short
-- description that heads its column.
CREATE TABLE rba (
  rbaemp  INTEGER NOT NULL,
  rbapro  INTEGER NOT NULL,
  rbanom  VARCHAR(30),
  rbadsc  VARCHAR(11),
  CONSTRAINT pk_rba PRIMARY KEY (rbaemp, rbapro)
);
