-- The placeholder words of the document models offered to the user (read only): the word (vcpvar), what
-- it prints (vcpdsc) and its group (vcptip: 1 establishment and service taker, 2 contract, 3 worker's
-- documents, 4 worker's address, family and bank, 5 schedule), the list's order.
CREATE TABLE vcp (
  vcpvar  VARCHAR(10) NOT NULL,
  vcpdsc  VARCHAR(80) NOT NULL,
  vcptip  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_vcp PRIMARY KEY (vcpvar)
);
