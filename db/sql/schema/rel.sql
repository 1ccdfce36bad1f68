-- The report designer's stored designs: each row the whole ".mkr2" stream of one design, in a group.
-- Reports are opened, renamed, updated and deleted by name, so names are unique in all groups.
CREATE TABLE rel (
  relcod  INTEGER NOT NULL,
  relreg  INTEGER NOT NULL,
  relnom  VARCHAR(40) NOT NULL,
  relarq  BLOB SUB_TYPE 0,
  CONSTRAINT pk_rel PRIMARY KEY (relcod)
);
CREATE UNIQUE INDEX ux_rel_relnom ON rel (relnom);
CREATE INDEX ix_rel_relreg ON rel (relreg);
